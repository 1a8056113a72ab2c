/*
 * Checks how the character's figure is stacked from images and how race, lichdom, a ranged shot, a
 * pet and buffs alter it. The constructor registers the images before a game starts. The tests
 * then change the character, redraw with drawAdventurer, and compare the layers, the size or the
 * alpha.
 */
#include "screen/play/figure.h"

#include "combat/magic/buff_store.h"
#include "screen/screen_test.h"

namespace hollowmere {
namespace {

class FigureTest : public ScreenTest {
 protected:
  FigureTest() {
    for (const char* race : {"dwarf", "elf", "half-ogre", "lich"}) {
      // Every race gets a beard image here, even the elf and the lich. A beard missing from the
      // expected layers is therefore the figure's own choice and not a missing file.
      for (const char* part : {"base", "shirt", "hair", "beard"}) {
        addResource(fmt::format("graphics/character/{}_{}.png", part, race), "");
      }
    }
    for (const char* image : {"shadow", "club", "bowshort0"}) {
      addResource(fmt::format("graphics/character/{}.png", image), "");
    }
  }

  // The figure's images, bottom to top.
  Texts parts() const {
    constexpr std::string_view kFolder = "graphics/character/";
    Texts found;
    for (const platform::Shown& image : images()) {
      if (image.name.starts_with(kFolder)) found.push_back(image.name.substr(kFolder.size()));
    }
    return found;
  }

  // Measures the shadow, the bottom layer, which is still there when feigned death removes
  // everything else.
  static Point size() {
    const Node shadow = game.DungeonAdventurer.children().front();
    return {shadow.width(), shadow.height()};
  }
};

TEST_F(FigureTest, RaceSetsTheBuildUntilTheCharacterBecomesALich) {
  startNewGame({.race = "Dwarf"});
  EXPECT_EQ(parts(), (Texts{"shadow.png", "base_dwarf.png", "shirt_dwarf.png", "hair_dwarf.png",
                            "club.png", "beard_dwarf.png"}));
  EXPECT_EQ(size(), Point(32, 24));

  setStatString("race", "Half Ogre");
  drawAdventurer();
  EXPECT_THAT(parts(), testing::Contains("base_half-ogre.png"));
  EXPECT_EQ(size(), Point(36, 40));

  // With the race back at Dwarf, the height of 32 instead of 24 and the missing beard can only
  // come from the lich.
  setStatString("race", "Dwarf");
  setStat("Lich", 1);
  drawAdventurer();
  EXPECT_EQ(parts(),
            (Texts{"shadow.png", "base_lich.png", "shirt_lich.png", "hair_lich.png", "club.png"}));
  EXPECT_EQ(size(), Point(32, 32));
}

TEST_F(FigureTest, ARangedShotShowsTheBowAlone) {
  startNewGame({.race = "Elf"});
  drawAdventurer("rangedattack_e");
  EXPECT_EQ(parts(), (Texts{"shadow.png", "base_elf.png", "shirt_elf.png", "hair_elf.png",
                            "bowshort0.png"}));
}

TEST_F(FigureTest, PetStealthAndFeignedDeathChangeTheLook) {
  defineMonster("cat");
  defineSkill("t_hide", "effect = 'STEALTH'");
  defineSkill("t_feign", "effect = 'FEIGN'");
  startNewGame();
  const CombatantId pet = place("cat", {0, 0});
  setStat("pet_id", pet);
  setStatString("pet_icon", "test.png");
  setBuff("t_hide", 5);
  drawAdventurer();
  EXPECT_EQ(size(), Point(24, 32));
  // The pet is drawn as the last child of the figure's own group, and its combatant must point to
  // that new node after a redraw.
  EXPECT_EQ(combatant(pet).graphic_id, game.DungeonAdventurer.children().back());
  EXPECT_NEAR(game.DungeonAdventurer.alpha(), 0.73, 0.001);

  // Stealth is still on, but feigned death overrides it: one image remains, at full alpha and
  // without the pet.
  setBuff("t_feign", 5);
  drawAdventurer();
  EXPECT_EQ(game.DungeonAdventurer.children().size(), 1U);
  EXPECT_EQ(game.DungeonAdventurer.alpha(), 1);
}

}  // namespace
}  // namespace hollowmere
