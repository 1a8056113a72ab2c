/*
 * Pins the numbers behind the loot: the power drawn from level, difficulty and dice, the strength
 * of an effect, and the prices, damage dice and names that follow from a power.
 */
#include "items/loot/power.h"

#include "support/item_test.h"

namespace hollowmere {
namespace {

using ItemPowerTest = ItemTest;

// The rows at level 9 mark the edges of the roll: 8 still gives 4, 9 to 88 give 3, and 89 drops to
// 2.
TEST_F(ItemPowerTest, PowerFollowsLevelDifficultyAndRoll) {
  const struct {
    int difficulty, level, roll, expected;
  } cases[] = {
      {0, 1, 50, 0},  {0, 2, 50, 1},  {0, 4, 50, 1},   {0, 5, 50, 2}, {0, 12, 50, 3},
      {0, 13, 50, 4}, {0, 22, 50, 5}, {0, 23, 50, 6},  {0, 60, 2, 6}, {0, 9, 2, 5},
      {0, 9, 8, 4},   {0, 9, 9, 3},   {0, 9, 88, 3},   {0, 9, 89, 2}, {0, 9, 100, 1},
      {0, 1, 100, 0}, {0, 26, 1, 4},  {1, 0, 50, 5},   {1, 3, 50, 6}, {1, 11, 50, 6},
      {1, 12, 50, 7}, {1, 18, 50, 8}, {5, 60, 50, 20},
  };
  for (const auto& row : cases) {
    setStat("difficulty", row.difficulty);
    // The 4 stands ready for a row that rolls twice; nothing demands that it is used.
    game.random.scripted = {row.roll, 4};
    EXPECT_EQ(getItemPower(row.level), row.expected) << row.level << " rolled " << row.roll;
  }
}

TEST_F(ItemPowerTest, AnEffectsStrengthIsCappedOnlyInTheFirstGame) {
  // One roll for each call. The same 23 turns 4 into 5, then into 6 once the difficulty is raised.
  scriptRolls({21, 23, 23});
  EXPECT_EQ(getModifiedPower(2), 1);
  EXPECT_EQ(getModifiedPower(4), 5);
  setStat("difficulty", 1);
  EXPECT_EQ(getModifiedPower(4), 6);
}

TEST(ItemPower, PricesDiceAndNames) {
  EXPECT_EQ(getItemPrice(0, true), 250);
  EXPECT_EQ(getItemPrice(2, true, 100), 1225);
  EXPECT_EQ(getItemPrice(8, true), 30000);
  EXPECT_EQ(getWeaponEffectDice(1), "1");
  // The die has twice the power less two sides, so 2 gives 1d2 and 8 gives 1d14. Power 1 would
  // leave a die without sides and gives a flat 1.
  EXPECT_EQ(getWeaponEffectDice(2), "1d2");
  EXPECT_EQ(getWeaponEffectDice(8), "1d14");
  EXPECT_EQ(modItemNameByEffect("Mage Staff", {.text = " of Cold"}, 4), "+4 Mage Staff of Cold");
  EXPECT_EQ(modItemNameByEffect("Mage Staff", {.text = "Freezing"}, 4), "+4 Freezing Mage Staff");
  EXPECT_EQ(getStaffWood(0), "Vinewood");
  EXPECT_EQ(getStaffWood(9), "Hawthorn");
}

}  // namespace
}  // namespace hollowmere
