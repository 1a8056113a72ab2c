/*
 * Checks how spell effects are drawn and heard. A test defines small spells or passes animation
 * settings directly, steps the clock with wait(), and reads the images on the display at that
 * moment. Positions are measured in cells from the player, so the expectations do not depend on
 * where the map is scrolled. Afterwards settle() lets the effects run out before the next one
 * starts.
 */
#include "combat/magic/spell_animations.h"

#include "combat/magic/magic_test.h"
#include "combat/skills/skill_list.h"
#include "explore/view/map_view.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class SpellAnimations : public MagicTest {
 protected:
  // For each effect image in sight, how far to the right of the player it is, in cells.
  std::vector<double> effectColumns() const {
    std::vector<double> columns;
    for (const platform::Shown& image : images()) {
      if (!image.name.starts_with("graphics/effects/")) continue;
      // The half takes off the distance from a cell's left edge to its middle: a centre 112 pixels
      // to the right gives 112 / 32 - 0.5 = 3 cells.
      columns.push_back((image.box.centre().x - getDrawXY(game.adventurer).x) / 32 - 0.5);
    }
    return columns;
  }
};

TEST_F(SpellAnimations, VolleysShareTheFlight) {
  spell("twin", "DOUBLE");
  spell("hail", "SHOOT_EVERY-9-4");
  // Two volleys share the 300 ms, 150 each. After 100 ms the first has covered 2 of the 3 cells;
  // after 200 ms the second is 50 ms under way, at cell 1.
  EXPECT_EQ(castSpellAnimation(kPlayer, dummyAt({3, 0}), "twin"), 300);
  wait(100);
  EXPECT_THAT(effectColumns(), ElementsAre(DoubleNear(2, 0.01)));
  wait(100);
  EXPECT_THAT(effectColumns(), ElementsAre(DoubleNear(1, 0.01)));
  settle();

  EXPECT_EQ(castSpellAnimation(kPlayer, dummyAt({5, 0}), "hail"), 500);
  wait(660);
  EXPECT_THAT(effectColumns(), ElementsAre(testing::_, testing::_, DoubleNear(3, 0.01)));
}

TEST_F(SpellAnimations, EveryKindShowsAndThenLeavesNothingBehind) {
  const std::size_t objects = displayObjectCount();
  const struct {
    std::string_view kind;
    // With radius 2 an area is 5 by 5 cells, hence 25 images, and pbaoe has one fewer.
    std::size_t images;
  } cases[] = {{"bolt", 1},   {"ranged", 1}, {"line", 1},      {"multiple", 1},
               {"direct", 1}, {"cone", 9},   {"aoe", 25},      {"pbaoe", 24},
               {"aoe2", 1},   {"buff", 1},   {"meleebuff", 1}, {"other", 0}};
  for (const auto& expected : cases) {
    castAnimation(expected.kind, {.icon = skillInfo("magicdart").cast_icon,
                                  .from = kArenaCentre,
                                  .to = kArenaCentre + Pos{3, 0},
                                  .time = 300,
                                  .radius = 2});
    EXPECT_EQ(displayObjectCount() - objects, expected.images) << expected.kind;
    wait(75);
    EXPECT_EQ(effectColumns().empty(), expected.images == 0) << expected.kind;
    settle();
    EXPECT_EQ(displayObjectCount(), objects) << expected.kind;
  }
}

TEST_F(SpellAnimations, AreasAndRepeatedConesShowOnTheirOwnCells) {
  spell("halo", "", "animation = 'aoe'");
  spell("gusts", "DOUBLE", "animation = 'cone'");
  const CombatantId mob = dummyAt({2, 0});

  castSpellAnimation(kPlayer, mob, "halo");
  wait(300);
  // The order counts: the centre in column 2 comes first, then the eight cells of the ring around
  // it.
  EXPECT_THAT(effectColumns(), ElementsAre(2, 1, 2, 3, 3, 3, 2, 1, 1));
  settle();

  castSpellAnimation(kPlayer, mob, "gusts");
  wait(300);
  EXPECT_THAT(effectColumns(), ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2));
}

TEST_F(SpellAnimations, RingsStayOutOfTheFog) {
  enterArena({.seen = false});
  const std::size_t objects = displayObjectCount();
  // Cells count from 1 and the fog grid from 0, so cell 3, 3 is entry [2][2].
  for (const Pos cell : cellsAround({3, 3}, 1)) game.DungeonFog[cell.x - 1][cell.y - 1] = false;
  castAnimation("aoe", {.icon = skillInfo("magicdart").cast_icon, .to = {3, 3}});
  EXPECT_EQ(displayObjectCount(), objects + 1);
}

TEST_F(SpellAnimations, ASpellHasItsOwnSoundTheDefaultOrNone) {
  spell("plain", "");
  spell("quiet", "", "sound = 'none'");
  spell("loud", "", "sound = 'summon.mp3'");
  addResource("sound/defaultspell.mp3", "");
  addResource("sound/summon.mp3", "");
  killAndRelaunch();
  // Empties the record, so that the next call returns the sounds of the three casts alone.
  takeSounds();
  for (const std::string_view skill : {"plain", "quiet", "loud"}) castSpellSound(skill);
  EXPECT_THAT(takeSounds(), ElementsAre("sound/defaultspell.mp3", "sound/summon.mp3"));
}

}  // namespace
}  // namespace hollowmere
