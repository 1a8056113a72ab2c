/*
 * Checks which cells the player's view uncovers and how that reaches the saved level. The tests
 * lay out walls or rooms around the player, uncover cells by a direct call or by taps, and then
 * read the game's grid or the dng_fog table. mapFog is true for a cell that is still covered,
 * isSeen for one that is not. The last tests compare the grid before and after a relaunch, so a
 * step's cells must not be lost on the way to the store.
 */
#include "explore/fog.h"

#include <algorithm>

#include "explore/events/traps.h"
#include "explore/explore_fixture.h"
#include "shell/store/map_rows.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

class FogTest : public ExploreTest {
 protected:
  void startInRock() {
    startInArena();
    fillGrid(Cell::parse("W-1-0"), /*seen=*/false);
  }
  static int seenCells() { return static_cast<int>(std::ranges::count_if(allCells(), isSeen)); }
  static bool isSavedAsSeen(Pos cell) {
    // A row of dng_fog holds one column of the map, with a digit for each y and one character
    // between digits: y = 1 is at index 0, y = 3 at index 4.
    const std::string column =
        getSQLValue("value", "dng_fog", "level = 1 AND row = ?", cell.x).toText();
    return column.at(static_cast<std::size_t>(cell.y - 1) * 2) == '1';
  }
  // Each save of a column gives its row a new rowid.
  static Value lastFogRow() { return db().value("SELECT max(rowid) FROM dng_fog"); }
  static int fogRowsAfter(const Value& row) { return getSQLCount("dng_fog", "rowid > ?", row); }
};

class FogOnEveryDeviceTest : public FogTest, public testing::WithParamInterface<DeviceProfile> {};

TEST_F(FogTest, AStepRevealsASquareOfFourCellsButNothingBehindAWall) {
  startInArena({.seen = false});
  setCell(near(0, -2), "W-1");
  EXPECT_TRUE(revealFog());
  EXPECT_FALSE(mapFog(near(4, 4)));
  EXPECT_TRUE(mapFog(near(5, 0)));
  EXPECT_FALSE(mapFog(near(0, -2)));
  EXPECT_TRUE(mapFog(near(0, -3)));
  EXPECT_FALSE(revealFog());
}

TEST_F(FogTest, CellsJustOffTheMapFollowTheirNeighbour) {
  startInArena({.seen = false});
  EXPECT_TRUE(mapFog({0, 7}));
  markSeen({1, 7});
  markSeen({kArenaSize, kArenaSize});
  EXPECT_FALSE(mapFog({0, 7}));
  // Only the first cell off the map is looked up at its neighbour: x = 0 follows x = 1, but x = -1
  // stays covered.
  EXPECT_TRUE(mapFog({-1, 7}));
  EXPECT_FALSE(mapFog({kArenaSize + 1, kArenaSize + 1}));
}

TEST_F(FogTest, ArrivingOnStairsRevealsOnlyTheFourNeighbours) {
  startInRock();
  setCell(game.adventurer, "SU1");
  fogAll();
  // The stairs' own cell and its four neighbours make five.
  EXPECT_EQ(seenCells(), 5);
  EXPECT_TRUE(isSeen(near(-1, 0)) && isSeen(near(0, 1)));
}

TEST_F(FogTest, ArrivingInACorridorRevealsTheRoomItLeadsInto) {
  startInRock();
  setCell(game.adventurer, "F");
  setCell(near(0, -1), "F");
  for (int dy = -7; dy <= -2; ++dy) setCell(near(0, dy), "ROOM1");
  setCell(near(5, 5), "ROOM2");
  fogAll();
  EXPECT_TRUE(isSeen(near(0, -7)));
  EXPECT_TRUE(isSeen(near(1, -8))) << "the room's walls";
  EXPECT_FALSE(isSeen(near(0, 2))) << "behind the corridor's end";
  EXPECT_FALSE(isSeen(near(5, 5)));
}

TEST_F(FogTest, AStepSavesTheColumnsThatItUncoversAndNoOthers) {
  startInArena({.seen = false});
  rest();
  Value last = lastFogRow();
  tapPad(Direction::Right);
  // The rest uncovered the offsets -4 to 4. The step to the right adds only the column at the old
  // offset 5, which is offset 4 from the new cell.
  EXPECT_EQ(fogRowsAfter(last), 1);
  EXPECT_TRUE(isSavedAsSeen(near(4, 4)));

  last = lastFogRow();
  rest();
  EXPECT_EQ(fogRowsAfter(last), 0);
}

TEST_F(FogTest, OnAndroidTheQueueGivesUpOneColumnAStepAndASuspendTheRest) {
  profile = DeviceProfile::Android;
  startInArena({.seen = false});
  run(clearFogQueue);
  rest();
  EXPECT_TRUE(isSavedAsSeen(near(-4, 4)) && isSavedAsSeen(near(4, 4)));
  // The rest uncovers nine columns and one leaves the queue at once, so eight wait. The check
  // above shows that dng_fog already answers for a column that is still waiting.
  EXPECT_EQ(getSQLCount("new_fog"), 8);
  rest();
  EXPECT_EQ(getSQLCount("new_fog"), 7);

  suspend();
  EXPECT_EQ(getSQLCount("new_fog"), 0);
}

TEST_P(FogOnEveryDeviceTest, AKillForgetsNothingThatWasSeen) {
  profile = GetParam();
  startInArena({.seen = false});
  setCell(near(-1, -1), "W-1");
  using enum Direction;
  // Goes round the wall and ends right above it, at (-1, -2) from the start, so cells that it
  // hides from one side are uncovered from another.
  for (const Direction way : {Left, Left, Up, Up, Up, DownRight}) tapPad(way);
  const FogGrid seen = game.DungeonFog;
  killAndRelaunch();
  EXPECT_EQ(game.DungeonFog, seen);
}

// The step onto a chute ends the visit in the callback that uncovered its cells, and the save still
// holds the old level until the next one is made.
TEST_F(FogTest, AKillWhileFallingThroughAChuteForgetsNothingThatTheStepUncovered) {
  startInArena({.seen = false});
  rest();
  placeFixture({.at = near(1, 0),
                .special = kPitImage,
                .name = "Pit",
                .triggers = 1,
                .trap_type = TrapType::Chute});
  tapPad(Direction::Right);
  const FogGrid seen = game.DungeonFog;
  killAndRelaunch();
  EXPECT_EQ(game.current_area, 1);
  EXPECT_EQ(game.DungeonFog, seen);
}

INSTANTIATE_TEST_SUITE_P(Devices, FogOnEveryDeviceTest,
                         testing::Values(DeviceProfile::Phone, DeviceProfile::Android));

}  // namespace
}  // namespace hollowmere
