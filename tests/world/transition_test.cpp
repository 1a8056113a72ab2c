/*
 * Moves the player between levels and checks what is announced, where the player lands and what is
 * left of the old level. qv2_createNewDungeonLevel only starts a move: the text shows at once, the
 * area changes after a delay of 100, and the rest follows until things settle. travel runs all of
 * that in one go, while tests about the delay call the function themselves and wait part of the
 * way. Each test begins in a new game in the starting area, level 0.
 */
#include "world/transition.h"

#include <fmt/format.h>

#include "combat/fight/clock.h"
#include "items/item_record.h"
#include "items/loot/consumables.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/areas.h"
#include "world/chests.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::StartsWith;

constexpr Pos kCentre{20, 20};

class TransitionTest : public GameTest {
 protected:
  void SetUp() override { startNewGame(); }

  void travel(int mod, bool trap = false) {
    run([=] { qv2_createNewDungeonLevel(mod, trap); });
    settle();
  }
  // Returns a copy, so the text stays valid when a later move replaces the map.
  static std::string underfoot() { return std::string(mapXY(game.adventurer)); }
};

TEST_F(TransitionTest, AnnouncesTheLevelAndThenPutsThePlayerOnItsStairs) {
  setStat("portal_x", 7);
  setStat("store_count", 3);
  run([] { qv2_createNewDungeonLevel(); });
  EXPECT_TRUE(showsText("Creating Level 1"));
  EXPECT_EQ(getStat("portal_x"), 0);
  // 99 is one short of the delay, so the player is still in the hamlet. One more tick changes the
  // area, but the game stays modal until the arrival is finished.
  wait(99);
  EXPECT_EQ(game.current_area, kStartArea);
  wait(1);
  EXPECT_EQ(game.current_area, 1);
  EXPECT_TRUE(game.modal);

  settle();
  EXPECT_FALSE(game.modal);
  EXPECT_EQ(game.adventurer, kCentre);
  EXPECT_THAT(underfoot(), StartsWith("SU"));
  EXPECT_EQ(game.dng_power, 0);
  EXPECT_EQ(getStat("store_count"), 2);
  // The link can be followed from both ends. A cell without one answers with an empty AreaCell.
  EXPECT_EQ(findAreaConnection({kStartArea, kStartCell}), (AreaCell{1, kCentre}));
  EXPECT_EQ(findAreaConnection({1, kCentre}), (AreaCell{kStartArea, kStartCell}));
  EXPECT_EQ(findAreaConnection({1, {3, 3}}), AreaCell{});
}

TEST_F(TransitionTest, AFallEndsOnTheFloorAndAClimbOnTheStairsDown) {
  // The first argument is added to the current level, so this goes from 0 to 53. The power stops
  // at 50.
  travel(53, /*trap=*/true);
  EXPECT_THAT(underfoot(), AnyOf("F", StartsWith("ROOM")));
  EXPECT_EQ(game.dng_power, 50);
  EXPECT_THAT(statusLog(), Contains("You sense a dark power growing."));

  travel(-1);
  EXPECT_EQ(game.current_area, 52);
  EXPECT_THAT(underfoot(), StartsWith("SD"));
}

TEST_F(TransitionTest, NoMonsterStandsWhereThePlayerArrives) {
  // Every entrance has a monster's spot under its stairs.
  for (int piece = 1; piece <= 10; ++piece) {
    addResource(fmt::format("data/dng_e_{}.txt", piece),
                "camp,8,8\ndng_entrance,8,8\nmark_1,8,7\nmark_3,8,9\n");
  }
  // The layouts are random, so many levels are tried to meet the prepared entrances. The camp and
  // the stairs share {8, 8} there, and a monster left on that spot would stand on the player.
  travel(5, /*trap=*/true);
  for (int level = 0; level < 20; ++level) {
    travel(1);
    EXPECT_FALSE(hasPlacedMobAt(game.adventurer));
  }
}

TEST_F(TransitionTest, ALaterDepartureTakesThePlaceOfOneThatIsStillAnnounced) {
  run([] { qv2_createNewDungeonLevel(); });
  // Half of the delay has passed, so the first move is still waiting. It has to be dropped; if
  // both took place, the player would not end on level 3.
  wait(50);
  travel(3, /*trap=*/true);
  EXPECT_EQ(game.current_area, 3);
}

TEST_F(TransitionTest, FleeingDownwardsBlocksTheStairsFromTheSecondLevelOn) {
  // The fight has to be running before the move for it to count as fleeing, and the move has to
  // end it.
  const auto flee = [&] {
    run(startCombat);
    travel(1);
    EXPECT_EQ(game.combat, 0);
  };
  travel(1);
  // This flight leaves level 1 for level 2 and the way back stays open. The flights in the loop
  // start from level 2 or deeper.
  flee();
  EXPECT_FALSE(game.walk.build_stairs_up);

  // An entrance piece brings open stairs of its own.
  do {
    // Each pass goes one level deeper until the player arrives on something other than the open
    // SU1.
    flee();
    ASSERT_TRUE(game.walk.build_stairs_up);
  } while (underfoot() == "SU1");
  EXPECT_THAT(statusLog(), Contains(underfoot() == "SB1"
                                        ? "Rocks fall from the ceiling, blocking your way back up."
                                        : "Portcullis slam down behind you."));
  EXPECT_THAT(underfoot(), StartsWith("SB"));
}

TEST_F(TransitionTest, TheOldLevelIsWipedButForThePet) {
  // This chest stands in the hamlet, which has to outlast both moves with its contents.
  const SpecialId townChest = getDungeonChest({9, 11}, {.fill = false});
  const ItemId kept = addHealingPotion();
  AddItemToChest(townChest, kept);
  travel(1);
  const CombatantId pet = spawnMob("petwolf12", game.adventurer);
  setStatString("pet_icon", "petwolf12.png");
  setStat("pet_id", pet);
  const ItemId lost = addHealingPotion();
  AddItemToChest(getDungeonChest({1, 1}), lost);
  const SpecialId raisedCorpse = getDungeonChest({2, 1}, {.fill = false});
  AddItemToChest(raisedCorpse, addHealingPotion());
  // The container goes but its potion stays behind in the database. The wipe has to find such
  // items too, although no special leads to them any more.
  deleteSpecial(raisedCorpse);

  travel(1);
  EXPECT_EQ(findPlacedMob(pet).value().current_area, 2);
  EXPECT_EQ(itemInfo(lost).item_id, kNoItem);
  EXPECT_EQ(getSQLCount("item_effects", "item_id=?", lost), 0);
  EXPECT_THAT(chestItems(raisedCorpse), testing::IsEmpty());
  EXPECT_EQ(itemInfo(kept).item_id, kept);
  EXPECT_THAT(chestItems(townChest), testing::ElementsAre(kept));
  EXPECT_THAT(placedMobsIn(1), testing::IsEmpty());
  for (const char* table : {"area_data", "dng_fog", "dng_specials", "dng_objects"}) {
    EXPECT_EQ(getSQLCount(table, "level=1"), 0) << table;
  }
  EXPECT_EQ(getSQLCount("area_data", "level=0"), 15);
  // Two moves have been made, but the link between the hamlet and the wiped level must not remain.
  EXPECT_EQ(getSQLCount("area_connections"), 1);
}

TEST_F(TransitionTest, AKillOnTheWayResumesOnTheOldLevelOrTheNew) {
  // The change of area comes at 100, so a kill at 50 falls before it and one at 150 after it. The
  // first pass ends where it began, and the second goes one level down from there.
  for (const int delay : {50, 150}) {
    const AreaId before = game.current_area;
    run([] { qv2_createNewDungeonLevel(); });
    wait(delay);
    killAndRelaunch();
    settle();
    EXPECT_EQ(game.current_area, delay < 100 ? before : before + 1);
    EXPECT_TRUE(movableXY(game.adventurer));
  }
}

}  // namespace
}  // namespace hollowmere
