/*
 * Checks which traps, monsters and special squares the world code places, by feeding it known
 * dice. Each test starts a new game, sets game.dng_power where the expected result depends on it,
 * queues the rolls and calls the placing function. It then reads back what was stored for the
 * cell, or the last placed monster when the cell holds no special.
 */
#include "world/fixtures.h"

#include <map>

#include "support/game_test.h"
#include "world/chests.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

class FixturesTest : public GameTest {
 protected:
  void SetUp() override { startNewGame(); }

  // A cell on which nothing has been placed yet.
  Pos nextCell() { return {++cells_, 1}; }
  // The name of the special on the cell, or else the kind of the monster that was placed last.
  static std::string whatLiesAt(Pos at) {
    const std::vector<Special> specials = specialsAt(at);
    return specials.empty() ? placedMobsIn(kStartArea).back().monster_id : specials.at(0).name;
  }

 private:
  // Raised before use, so the first cell is {1, 1} and none is given twice in a test; a special
  // left by an earlier case would hide a monster placed later.
  int cells_ = 0;
};

TEST_F(FixturesTest, TheHundredRollsGiveEachTrapItsShare) {
  using Shares = std::map<std::string, int>;
  const auto sharesAt = [&](int power, bool room) {
    game.dng_power = power;
    Shares shares;
    for (int roll = 1; roll <= 100; ++roll) {
      const Pos at = nextCell();
      // Each roll from 1 to 100 is forced once, so the counts are exact percentages and need no
      // tolerance.
      scriptRolls({roll});
      getDungeonTrap(at, room);
      ++shares[whatLiesAt(at)];
    }
    return shares;
  };
  EXPECT_EQ(sharesAt(2, false),
            (Shares{{"Chute Trap", 2}, {"spikes1", 17}, {"Arrow Trap", 40}, {"Pit", 41}}));
  // In a room the 17 rolls of spikes1 go to the pit: 41 + 17 = 58.
  EXPECT_EQ(sharesAt(2, true), (Shares{{"Chute Trap", 2}, {"Arrow Trap", 40}, {"Pit", 58}}));

  Shares shares{{"Chute Trap", 3},    {"spikes1", 11},   {"icespikes2", 5},    {"Arrow Trap", 10},
                {"Spear Trap", 11},   {"Bear Trap", 10}, {"Teleport Trap", 5}, {"Summon Trap", 3},
                {"Summon Spikes", 7}, {"Pit", 35}};
  EXPECT_EQ(sharesAt(3, false), shares);
  EXPECT_EQ(sharesAt(7, false), shares);
  Shares deep{
      {"Chute Trap", 4}, {"spikes1", 5}, {"icespikes2", 10}, {"Summon Spikes/Mob", 3}, {"Pit", 32}};
  // merge() adds only kinds that `deep` lacks, so its own five entries stand: 54 rolls, with 46
  // from the other six kinds.
  deep.merge(shares);
  EXPECT_EQ(sharesAt(8, false), deep);
}

TEST_F(FixturesTest, ATrapIsHiddenAndGrowsWithThePower) {
  game.dng_power = 50;
  scriptRolls({41, 51, 4});
  getDungeonTrap({1, 1});
  getDungeonTrap({2, 1});

  const Special bear = specialsAt({1, 1}, SpecialType::Fixture).at(0);
  EXPECT_EQ(std::pair(bear.min_damage, bear.max_damage), std::pair(11, 45));
  EXPECT_EQ(bear.difficulty, 50);
  EXPECT_EQ(bear.triggers, 1);
  EXPECT_TRUE(bear.hidden && bear.can_detect);
  EXPECT_EQ(getTrapFile(bear.special), "graphics/objects/bear_trap.png");
  EXPECT_EQ(specialsAt({2, 1}).at(0).triggers, 4);
}

TEST_F(FixturesTest, ARoomTrapMayBeAMonsterOfTheLevelsBand) {
  const struct {
    int power;
    int levelRoll;
    int roll;
    const char* result;
  } cases[] = {{1, 1, 1, "Pit"},       {2, 2, 4, "mimic2"},  {2, 2, 5, "Pit"},
               {5, 2, 5, "coffin5"},   {13, 1, 6, "mimic8"}, {20, 2, 8, "portal12"},
               {50, 1, 10, "portal18"}};
  for (const auto& trap : cases) {
    const Pos at = nextCell();
    game.dng_power = trap.power;
    // Assigning the queue drops any roll that the last case left unread. The 100 is there for the
    // cases that end in an ordinary trap.
    game.random.scripted = {trap.levelRoll, trap.roll, 100};
    makeRoomTrap(at);
    EXPECT_EQ(whatLiesAt(at), trap.result);
  }
}

TEST_F(FixturesTest, ARareAltarIsAContainerThatKeepsItsImage) {
  // 75 gives the fountain, 76 then 3 the plain altar, and 76 then 2 the altar that holds gold.
  scriptRolls({75, 76, 3, 76, 2});
  for (int x = 1; x <= 3; ++x) getSpecialSquare({x, 1});
  EXPECT_EQ(specialsAt({1, 1}).at(0).special, kFountainImage);
  EXPECT_EQ(specialsAt({2, 1}).at(0).special, kAltarImage);

  const Special altar = blockingContainerAt({3, 1}).value();
  EXPECT_GT(getChestGold(altar.id), 0);
  EXPECT_EQ(getChestFile(altar.special + 1), "graphics/objects/alter_evil.png");
}

}  // namespace
}  // namespace hollowmere
