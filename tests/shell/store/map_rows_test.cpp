/*
 * Checks that the map and fog of a level survive the trip through their database rows, that
 * damaged rows are repaired on reading, and that nothing is saved after a death. SetUp saves a
 * small known level; the tests then alter rows or cells, and reload wipes the grids before
 * reading, so whatever they hold afterwards came from the database.
 */
#include "shell/store/map_rows.h"

#include "screen/endings/endings.h"
#include "support/game_test.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

// Works on a level of 3 by 4 cells, each of which names its place.
class MapRowsTest : public GameTest {
 protected:
  void SetUp() override {
    startNewGame();
    game.current_area = 7;
    game.grid_maxX = 3;
    game.grid_maxY = 4;
    fillGrid({}, false);
    // The number gives column and row, so {2, 3} holds C23 and a swapped or shifted cell shows up.
    for (const Pos cell : allCells()) putCell(cell, {"C" + std::to_string(cell.x * 10 + cell.y)});
    markSeen({2, 3});
    SaveDungeonLevel();
  }

  static void reload() {
    fillGrid({}, false);
    GetDungeonLevel();
    GetDungeonFog();
  }

  static std::string savedColumn(std::string_view table, int x) {
    return getSQLValue("value", table, "level=7 AND row=?", x).toText();
  }
};

TEST_F(MapRowsTest, ALevelComesBackAsItWasSaved) {
  EXPECT_EQ(savedColumn("area_data", 2), "C21-0-0,C22-0-0,C23-0-0,C24-0-0");
  EXPECT_EQ(savedColumn("dng_fog", 2), "0,0,1,0");

  // Written last, this column's row comes last in the table.
  modifyMapXY({1, 2}, "OD-0-0");
  // The changed row replaces its predecessor; a second row for the same x would make this 4.
  EXPECT_EQ(getSQLCount("area_data", "level=7"), 3);
  const MapGrid map = game.DungeonMap;
  const FogGrid fog = game.DungeonFog;
  db().exec("INSERT INTO new_fog VALUES (2)");
  reload();
  EXPECT_EQ(game.DungeonMap, map);
  EXPECT_EQ(game.DungeonFog, fog);
  EXPECT_EQ(getSQLCount("new_fog"), 0);
}

TEST_F(MapRowsTest, WhatTheRowsLackIsRockInItsOwnPlace) {
  db().exec("DELETE FROM area_data WHERE level=7 AND row=1");
  // The second field is empty and the fourth is absent, so {2, 2} and {2, 4} must become rock.
  db().exec("UPDATE area_data SET value='F-0-0,,F-0-0' WHERE level=7 AND row=2");
  // Rows 0 and 4 lie outside the three of this level and 'x' is no number; the load has to ignore
  // them.
  db().exec("INSERT INTO area_data VALUES (7, 0, 'F'), (7, 4, 'F'), (7, 'x', NULL)");
  db().exec("UPDATE dng_fog SET value='0,,0' WHERE level=7 AND row=2");
  reload();

  for (const Pos rock : {Pos{1, 1}, Pos{1, 4}, Pos{2, 2}, Pos{2, 4}}) {
    EXPECT_EQ(cellAt(rock)->text(), "X-1-0");
  }
  EXPECT_EQ(mapXY({2, 3}), "F");
  EXPECT_EQ(mapXY({3, 1}), "C31");
  // Index 1 is x = 2. An empty or absent fog field counts as seen, and only "0" hides a cell.
  EXPECT_THAT(game.DungeonFog[1], testing::ElementsAre(false, true, false, true));
}

TEST_F(MapRowsTest, NoLateSaveBringsADeadCharacterBack) {
  run(pcRIP);
  // These saves run after the death has been handled, and must not write a game that could be
  // resumed.
  run([] {
    SaveDungeonLevel();
    SaveDungeonRow(1);
  });
  EXPECT_FALSE(isGameSaved());
  killAndRelaunch();
  EXPECT_TRUE(showsText("New Adventure"));
}

}  // namespace
}  // namespace hollowmere
