/*
 * Fills chests and corpses and checks the gold and items that end up in them. A container is a
 * dungeon special known by its id. The filling tests make an empty one, set the stats, settings or
 * rolls that the outcome depends on, call getChestContents or getMobTreasure, and read the result
 * back with getChestGold and chestItems. Those inputs have to be set before the filling call, as
 * the contents are settled there.
 */
#include "world/loot.h"

#include <deque>
#include <map>

#include "items/item_record.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/chests.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

class LootTest : public GameTest {
 protected:
  void SetUp() override {
    // Each of these monsters is named for its treasure.
    addContent(
        "INSERT INTO monsters (monster_id, treasure, level) SELECT 'with ' || column1, column1, 2 "
        "FROM (VALUES (''), ('rune-ice'), ('gem'), ('item'), ('itemonly'), ('none'))");
    startNewGame();
  }

  // Each call gives a container with nothing in it, although they all stand on one cell.
  // getDungeonChest would hand back the container that is already there.
  static SpecialId emptyChest() { return setDungeonSpecial({.at = {1, 1}}); }
};

TEST_F(LootTest, ASecondContainerOnACellJoinsTheFirst) {
  const SpecialId chest = getDungeonChest({3, 3}, {.name = "First", .fill = false});
  setChestGold(chest, 40);
  AddItemToChest(chest, kFist);
  EXPECT_EQ(getDungeonChest({3, 3}, {.name = "Corpse", .fill = false, .monster_id = "ant2"}),
            chest);
  EXPECT_EQ(getChestName(chest), "First");
  EXPECT_EQ(findSpecial(chest).value().monster_id, "");

  // Gold is set and not added, so 7 takes the place of 40. Setting it to 0 leaves no row for gold
  // in chest_items, only the one for kFist.
  setChestGold(chest, 7);
  EXPECT_EQ(getChestGold(chest), 7);
  EXPECT_THAT(chestItems(chest), testing::ElementsAre(kFist));
  setChestGold(chest, 0);
  EXPECT_EQ(getSQLCount("chest_items"), 1);
}

TEST_F(LootTest, AChestFarBelowTheCharactersLevelStaysEmpty) {
  // highestLevel is the last character level at which the chest is still filled, so each row tries
  // that level and the next. The allowance above the power grows from one level at 0 and 3 to four
  // at 20 and 39, and at power 40 even level 99 finds a filled chest. Difficulty moves the limit
  // for power 0 from 1 to 18 and then to 34.
  const struct {
    int power;
    int difficulty;
    int highestLevel;
  } cases[] = {{0, 0, 1},   {3, 0, 4},   {4, 0, 6},  {6, 0, 9}, {19, 0, 22},
               {20, 0, 24}, {39, 0, 43}, {0, 1, 18}, {0, 2, 34}};
  // Gold is the sign of a filled chest, since about one in ten gets no item.
  const auto isFilled = [](int power, int level, bool force = false) {
    const SpecialId chest = emptyChest();
    setStat("level", level);
    getChestContents(chest, power, force);
    return getChestGold(chest) > 0;
  };
  EXPECT_TRUE(isFilled(40, 99));
  EXPECT_TRUE(isFilled(0, 99, /*force=*/true));
  for (const auto& chest : cases) {
    setStat("difficulty", chest.difficulty);
    EXPECT_TRUE(isFilled(chest.power, chest.highestLevel)) << chest.power;
    EXPECT_FALSE(isFilled(chest.power, chest.highestLevel + 1)) << chest.power;
  }
}

TEST_F(LootTest, ChestGoldGrowsWithThePowerAndInActionMode) {
  const auto mostGold = [](int power) {
    const SpecialId chest = emptyChest();
    // Top rolls throughout, 11 of them for power 10, make the amount exact.
    game.random.scripted.assign(power + 1, 100);
    getChestContents(chest, power);
    return getChestGold(chest);
  };
  EXPECT_EQ(mostGold(10), 125);
  EXPECT_EQ(mostGold(11), 80);
  game.qv2_action = true;
  // A tenth more than 125 is 137.5, and the fraction is dropped.
  EXPECT_EQ(mostGold(10), 137);
}

TEST_F(LootTest, TheNumberOfItemsInAChestComesAtItsOdds) {
  constexpr int kChests = 3000;
  std::map<std::size_t, double> shares;
  const SpecialId chest = emptyChest();
  // One chest serves for all rounds, so chest_items is emptied each time or the items would pile
  // up. Each round adds 1/30 to a share, which makes the shares percentages.
  for (int filled = 0; filled < kChests; ++filled) {
    getChestContents(chest, 4);
    shares[chestItems(chest).size()] += 100.0 / kChests;
    db().exec("DELETE FROM chest_items");
  }
  EXPECT_NEAR(shares[0], 10, 2);
  // Five chests in a hundred are split over one, two and three items as 5/3, 5/2 and 5/6, which
  // add up to 5 again, and the four expected shares sum to 100. At 58.67 percent the standard
  // deviation over 3000 chests is about 0.9, so a tolerance of 3 is more than three of them.
  EXPECT_NEAR(shares[1], 55 + 2 + 5.0 / 3, 3);
  EXPECT_NEAR(shares[2], 20 + 5.0 / 2, 2.5);
  EXPECT_NEAR(shares[3], 8 + 5.0 / 6, 2);
}

TEST_F(LootTest, ACorpseIsFilledByItsKindOfTreasure) {
  const struct {
    const char* treasure;
    bool leader;
    // In {3, 5, 50, 10} the 3 is gold, the 5 leads to twice the next roll, 3 + 2 * 50 = 103, and
    // the final 10 just earns an item where 11 does not. In {3, 59, 10, 9, 11} the gold is 3 + 10
    // + 9 = 22.
    std::deque<int> rolls;
    int gold;
    std::size_t items;
    const char* name = "";
  } cases[] = {
      {"", false, {3, 60, 11}, 3, 0},
      {"", false, {3, 5, 50, 10}, 103, 1},
      {"", false, {3, 15, 50, 11}, 53, 0},
      {"", false, {3, 49, 100, 11}, 9, 0},
      {"", false, {3, 59, 10, 9, 11}, 22, 0},
      {"", true, {}, 0, 1},
      {"rune-ice", false, {1, 60, 4}, 1, 1, "Ice Rune"},
      {"rune-ice", false, {1, 60, 5, 1}, 1, 1, "Manastone"},
      {"rune-ice", false, {1, 60, 5, 2}, 1, 0},
      {"gem", false, {7}, 0, 1, "Manastone"},
      {"gem", false, {1, 7}, 0, 1, "Rune"},
      {"item", false, {2, 60, 15}, 2, 2},
      {"item", false, {2, 60, 16}, 2, 1},
      {"itemonly", false, {}, 0, 1},
      {"none", false, {}, 0, 0},
  };
  for (const auto& slain : cases) {
    SCOPED_TRACE(testing::Message() << slain.treasure << testing::PrintToString(slain.rolls));
    const CombatantId mob = spawnMob(std::string("with ") + slain.treasure, {1, 1});
    // Written for each row, so that the leader of an earlier row does not stay in the setting.
    setSetting("leader", slain.leader ? mob : 0);
    const SpecialId corpse = emptyChest();
    game.random.scripted = slain.rolls;
    getMobTreasure(mob, corpse);
    EXPECT_EQ(getChestGold(corpse), slain.gold);
    EXPECT_EQ(chestItems(corpse).size(), slain.items);
    for (const ItemId item : chestItems(corpse)) {
      EXPECT_THAT(itemInfo(item).name, testing::HasSubstr(slain.name));
    }
  }
}

TEST_F(LootTest, ALeaderWithTreasureOfItsOwnCarriesThatOfABoss) {
  const CombatantId leader = spawnMob("with gem", {1, 1});
  setSetting("leader", leader);
  const SpecialId corpse = emptyChest();
  scriptRolls({10, 8});
  getMobTreasure(leader, corpse);
  // A plain gem monster leaves no gold in the table above, so this gold shows that another kind of
  // treasure was used.
  EXPECT_EQ(getChestGold(corpse), 19);
  EXPECT_THAT(chestItems(corpse), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace hollowmere
