/*
 * Checks how single map cells are read, written, saved and searched. A cell is a text of up to
 * three parts, code, block and special, joined by dashes; the tests put such texts on the map and
 * compare what the reading functions answer. The map belongs to the shared game state, so each
 * test sets it up before it asks.
 */
#include "world/grid.h"

#include "shell/store/map_rows.h"
#include "support/game_test.h"
#include "support/map_picture.h"

namespace hollowmere {
namespace {

using GridTest = GameTest;

// Missing parts get their defaults only when they are read: OD-0 answers X as its special while
// text() still gives OD-0. Walking and sight are separate answers. D-0-0 can be walked through but
// blocks the view, and a Low block does the reverse.
TEST_F(GridTest, ReadsShortCellsWithDefaultsAndKeepsTheirText) {
  const struct {
    const char* text;
    const char* code;
    Block block;
    const char* special;
    bool movable;
    bool seeThrough;
  } cases[] = {
      {"ROAD-0-store", "ROAD", Block::Free, "store", true, true},
      {"W-1-0", "W", Block::Solid, "0", false, false},
      {"igraphic_statue2-2-0", "igraphic_statue2", Block::Low, "0", false, true},
      {"D-0-0", "D", Block::Free, "0", true, false},
      {"OD-0", "OD", Block::Free, "X", true, true},
      {"mark_3", "mark_3", Block::Solid, "X", false, false},
      {"", "X", Block::Solid, "X", false, false},
  };
  blankMap(5);
  const Pos at{2, 3};
  for (const auto& cell : cases) {
    SCOPED_TRACE(cell.text);
    putCell(at, Cell::parse(cell.text));
    EXPECT_EQ(cellAt(at)->text(), cell.text);
    EXPECT_EQ(mapXY(at), cell.code);
    EXPECT_EQ(blockXY(at), cell.block);
    EXPECT_EQ(mapXYSpecial(at), cell.special);
    EXPECT_EQ(movableXY(at), cell.movable);
    EXPECT_EQ(losXY(at), cell.seeThrough);
  }
}

TEST_F(GridTest, HasFixedAnswersOutside) {
  blankMap(5);
  // The map runs from 1 to 5 on both axes, so 0 and 6 are the nearest cells outside.
  for (const Pos outside : {Pos{0, 3}, Pos{6, 3}, Pos{3, 0}, Pos{3, 6}}) {
    setMapXY(outside, "F", /*force=*/true);
    EXPECT_EQ(mapXY(outside), "E");
    EXPECT_EQ(mapXY(outside, "W"), "W");
    EXPECT_EQ(mapXYSpecial(outside), "E");
    EXPECT_FALSE(movableXY(outside) || losXY(outside) || markSeen(outside));
  }
}

// X is an unused cell. Without force, a value changes only the parts it names: D on X-1-0 keeps
// the block 1, while D-0 clears it. The forced F on W-1-0 turns the block to 0 as well.
TEST_F(GridTest, OnlyStairsDownAndForcedWritesLandOnUsedCells) {
  const struct {
    const char* before;
    const char* value;
    bool force;
    const char* after;
  } cases[] = {
      {"X-1-0", "D", false, "D-1-0"},   {"X-1-0", "D-0", false, "D-0-0"},
      {"X-1-0", "W-1", false, "W-1-0"}, {"W-1-0", "F", false, "W-1-0"},
      {"W-1-0", "F", true, "F-0-0"},    {"F-0-0", "SD3", false, "SD3-0-0"},
      {"F-0-0", "SU3", false, "F-0-0"},
  };
  blankMap(5);
  for (const auto& write : cases) {
    putCell({1, 1}, Cell::parse(write.before));
    setMapXY({1, 1}, write.value, write.force);
    EXPECT_EQ(cellAt({1, 1})->text(), write.after) << write.value << " on " << write.before;
  }
}

TEST_F(GridTest, AModifiedCellIsSavedAsItStands) {
  startNewGame();
  modifyMapXY({4, 7}, "OD-0");
  GetDungeonLevel();
  // A default special filled in on the way would show here as OD-0-X.
  EXPECT_EQ(cellAt({4, 7})->text(), "OD-0");
}

TEST_F(GridTest, FindsTheLastStairsDownInColumnOrder) {
  blankMap(5);
  EXPECT_EQ(getStairsLoc(), (Pos{0, 0}));
  paintMap({1, 1}, {"..>.", "..>.", ">..<"});
  // Stairs down are at {3, 1}, {3, 2} and {1, 3}. Going down one column after the other, {3, 2}
  // comes last; row by row it would be {1, 3}.
  EXPECT_EQ(getStairsLoc(), (Pos{3, 2}));
}

}  // namespace
}  // namespace hollowmere
