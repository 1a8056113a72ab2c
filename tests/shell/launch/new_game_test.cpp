/*
 * Checks what a new game starts with and what it takes over from the one before. Games begin
 * either straight through NewDungeon or by tapping through the menus. Wealth travels through the
 * settings: a death banks it there, and the next game collects it and empties the bank.
 */
#include <array>

#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/endings/endings.h"
#include "shell/launch/new_game.h"
#include "shell/store/derived_stats.h"
#include "shell/store/fortune.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

class NewGameTest : public GameTest {
 protected:
  // Sets the choices that the menus would make and skips their screens.
  void beginAs(const std::string& race, const std::string& trait) {
    game.cc_race = race;
    game.cc_class = trait;
    run(NewDungeon);
    settle();
  }
};

TEST_F(NewGameTest, RaceAndTraitMakeTheCharacter) {
  const struct {
    std::string race;
    std::string trait;
    std::array<int, 4> strSpiritDexCon;
    std::string skill;
  } characters[] = {
      {"Half Ogre", "Strong", {16, 6, 6, 14}, "powerful"},
      {"Halfling", "Hero", {8, 9, 15, 10}, "haste"},
      {"Elf", "Talented", {7, 14, 14, 7}, "rangedbonus"},
      {"Vampire", "Wise", {12, 10, 12, 10}, "pc_vampire_bite"},
      {"Dwarf", "Deft", {12, 8, 10, 12}, "throwhammer"},
  };
  launchAndSettle();
  // All five games begin within one launch, so each also shows that nothing of the former
  // character is left.
  for (const auto& character : characters) {
    SCOPED_TRACE(character.race);
    beginAs(character.race, character.trait);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((std::array{getStat("str"), getStat("spirit"), getStat("dex"), getStat("con")}),
              character.strSpiritDexCon);
    EXPECT_TRUE(hasSkill(character.skill));
    EXPECT_TRUE(hasSkill("staffs"));
    EXPECT_EQ(getStat("c_hp"), getStat("con"));
    EXPECT_EQ(getStat("c_stamina"), getStamina());
    EXPECT_EQ(itemInfo(itemInSlot(Slot::RightHand)).name, "Club");
    EXPECT_EQ(itemInfo(itemInSlot(Slot::LeftHand)).is(HeldType::Bow), character.race == "Elf");
    EXPECT_EQ(game.adventurer, kStartCell);
    EXPECT_FALSE(game.modal);
  }
}

TEST_F(NewGameTest, OnlyTheFirstGameShowsTheSetUpAndLaterOnesAHint) {
  launchAndSettle();
  run(NewDungeon);
  EXPECT_TRUE(showsText("Setting up Hollowmere 2"));
  wait(100);
  EXPECT_TRUE(showsText("Preparing a new adventure consists of"));
  settle();

  // The set-up must be remembered in what survives a kill, not in memory.
  killAndRelaunch();
  run(NewDungeon);
  EXPECT_FALSE(showsText("Setting up"));
  EXPECT_TRUE(showsText("Hint: "));
}

TEST_F(NewGameTest, NineTenthsOfTheGoldAreInheritedWithinLimits) {
  startNewGame();
  // Nine tenths of 115 is 103.5 and gives 104. Nothing banked still gives the floor of 100, and
  // nine thousand million, too large for 32 bits, meets the ceiling of 250,000.
  const std::array<std::int64_t, 2> fortunes[] = {
      {0, 100}, {111, 100}, {115, 104}, {1000, 900}, {9'000'000'000, 250'000}};
  for (const auto& [banked, inherited] : fortunes) {
    setSetting("gold", banked);
    inheritFortune();
    EXPECT_EQ(getStat("gold"), inherited) << banked;
  }
}

TEST_F(NewGameTest, AnHeirGetsTheFortuneAndNothingElse) {
  startNewGame({.race = "Troll"});
  // Gold and gems are to be inherited; the portal and the open chest belong to the dead character
  // and must not come along.
  run([] {
    setStat("gold", 1000);
    setStat("red gem", 3);
    setStat("portal_x", 7);
    game.dng_in_chest = true;
    pcRIP();
  });
  settle();
  ASSERT_TRUE(tapButton("service_done"));
  // The way from the death screen through the menus to the next game, with race and class left as
  // offered.
  for (const char* id :
       {"game_over", "start_dungeon", "after_race", "after_class", "new_dungeon"}) {
    ASSERT_TRUE(tapButton(id)) << id;
  }
  settle();

  EXPECT_EQ(getStatString("race"), "Human");
  // Gold shrinks to nine tenths, while the three gems pass on whole.
  EXPECT_EQ(getStat("gold"), 900);
  EXPECT_EQ(getStat("starting_gold"), 900);
  EXPECT_EQ(getStat("red gem"), 3);
  // The bank must be empty afterwards, or a later game would inherit the same wealth again.
  EXPECT_EQ(getSetting("gold"), 0);
  EXPECT_EQ(getSetting("red gem"), 0);
  EXPECT_EQ(getStat("portal_x"), 0);
  EXPECT_FALSE(game.dng_in_chest);
  EXPECT_FALSE(game.pc_is_dead);
}

TEST_F(NewGameTest, OnlyAnActionModeGameRunsOnATimer) {
  startNewGame({.actionMode = true});
  EXPECT_EQ(getStat("qv2_action"), 1);
  // settle reports false because the timer of action mode never lets the game come to rest.
  EXPECT_FALSE(settle(10'000));
  killAndRelaunch();
  EXPECT_FALSE(settle(10'000));

  // The mode belongs to the game, not to the device: a game begun without it stops the timer.
  run(NewDungeon);
  EXPECT_TRUE(settle(10'000));
  EXPECT_FALSE(game.qv2_action);
}

}  // namespace
}  // namespace hollowmere
