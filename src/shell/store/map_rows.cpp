/*
 * Stores the map and the fog of the current area as text, one row for each x with its cells joined
 * by commas. `saveColumn` and `loadGrid` do the work for both tables, and their callers supply the
 * conversion of a single cell. Coordinates count from 1 and the grids from 0. Rows are filed under
 * `game.current_area`, so an area has to be saved before that changes.
 */
#include "shell/store/map_rows.h"

#include <fmt/format.h>

#include <utility>

#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/player_row.h"
#include "world/cell.h"

namespace hollowmere {
namespace {

constexpr std::string_view kRock = "X-1-0";

// A column that the grid does not hold ends without a row.
template <typename Grid>
void saveColumn(std::string_view table, const Grid& grid, int x, auto toText) {
  // Tested before the delete, so the rows of a dead character are left as they are.
  if (game.pc_is_dead) return;
  // Deleting first keeps one row per column, however often it is saved.
  db().exec(fmt::format("DELETE FROM {} WHERE level=? AND row=?", table), game.current_area, x);
  if (x < 1 || std::cmp_greater(x, grid.size())) return;

  std::string joined;
  std::string_view separator;
  for (const auto& value : grid[x - 1]) {
    joined.append(separator).append(toText(value));
    separator = ",";
  }
  db().exec(fmt::format("INSERT INTO {} (level, row, value) VALUES (?, ?, ?)", table),
            game.current_area, x, joined);
}

// `fromText` is given "" for whatever the rows do not hold.
template <typename Grid>
Grid loadGrid(std::string_view table, auto fromText) {
  // The grid starts out filled with the default, so columns without a row need no further care.
  // The size must be set before loading.
  Grid grid(game.grid_maxX, typename Grid::value_type(game.grid_maxY, fromText("")));
  for (const Row& row : db().query(selectText("row, value", table, "level=?"), game.current_area)) {
    const int x = row.integer("row");
    if (x < 1 || x > game.grid_maxX) continue;
    std::vector<std::string> pieces = explode(row.text("value"), ',');
    // Pads a short row with "" and cuts a long one: at a height of 50, a row of 30 cells gets 20
    // defaults.
    pieces.resize(game.grid_maxY);
    for (int y = 1; y <= game.grid_maxY; ++y) grid[x - 1][y - 1] = fromText(pieces[y - 1]);
  }
  return grid;
}

}  // namespace

void SaveDungeonRow(int x) {
  saveColumn("area_data", game.DungeonMap, x, [](const Cell& cell) { return cell.text(); });
}

void SaveFogRow(int x) {
  game.fog_unsaved.erase(x);
  saveColumn("dng_fog", game.DungeonFog, x, [](bool seen) { return seen ? "1" : "0"; });
}

void SaveFogLevel() {
  for (int x = 1; x <= game.grid_maxX; ++x) SaveFogRow(x);
}

void saveChangedFog() {
  // The set is emptied before the loop because `SaveFogRow` erases from it; looping over the set
  // itself would invalidate the iterator.
  for (const int x : std::exchange(game.fog_unsaved, {})) SaveFogRow(x);
}

void SaveDungeonLevel() {
  for (int x = 1; x <= game.grid_maxX; ++x) SaveDungeonRow(x);
  SaveFogLevel();
  SaveLevelCache();
  setAdventurerDB();
}

void GetDungeonLevel() {
  game.DungeonMap = loadGrid<MapGrid>(
      "area_data", [](std::string_view text) { return Cell::parse(text.empty() ? kRock : text); });
}

void GetDungeonFog() {
  db().exec("DELETE FROM new_fog");
  game.fog_unsaved.clear();
  // Only "0" means unseen, so the "" of a missing cell counts as seen.
  game.DungeonFog = loadGrid<FogGrid>("dng_fog", [](std::string_view text) { return text != "0"; });
}

int getDungeonLevels() {
  return getSQLCount("area_data");
}

bool isGameSaved() {
  return getDungeonLevels() > 0;
}

bool isAreaSaved(AreaId area) {
  return getSQLCount("area_data", "level=?", area) > 0;
}

void deleteAreaMap(AreaId area) {
  db().exec("DELETE FROM area_data WHERE level=?", area);
}

void deleteDungeonLevelRows() {
  db().exec("DELETE FROM area_data WHERE level>0");
  db().exec("DELETE FROM dng_fog WHERE level>0");
}

void deleteSavedMap() {
  // The fog rows stay; `isGameSaved` looks at the map rows alone.
  db().exec("DELETE FROM area_data");
}

}  // namespace hollowmere
