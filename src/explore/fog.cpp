/*
 * Marks map cells as seen and passes the changed columns on to be saved. Every reveal goes through
 * clearDungeonFog(), which on Android also notes the column in the new_fog table. revealFog()
 * works by line of sight around the player, while fogAll() scans the four straight directions and
 * opens the rooms it meets. Columns queued by sight wait for saveNextFogColumn() or
 * clearFogQueue(); those of a scan are saved as soon as it ends.
 */
#include "explore/fog.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "explore/direction.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "platform/system.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr int kSightRadius = 4;
constexpr int kCorridorReach = 2;

Pos clampToGrid(Pos cell) {
  return {std::clamp(cell.x, 1, game.grid_maxX), std::clamp(cell.y, 1, game.grid_maxY)};
}

void queueColumn(int x) {
  // A column is queued once however many of its cells change, because SaveFogRow() is called with
  // the column alone.
  if (getSQLCount("new_fog", "x = ?", x) == 0) db().exec("INSERT INTO new_fog (x) VALUES (?)", x);
}

std::vector<int> queuedColumns() {
  std::vector<int> columns;
  for (const Row& row : db().query("SELECT x FROM new_fog")) columns.push_back(row.integer("x"));
  return columns;
}

void emptyQueue() {
  db().exec("DELETE FROM new_fog");
}

// True when the cell was unseen until now.
bool clearDungeonFog(Pos cell) {
  if (!markSeen(cell)) return false;
  // Only a newly seen cell gets this far, so looking at known ground queues nothing.
  if (game.is_android) queueColumn(cell.x);
  return true;
}

// The ray runs from the cell back to the player, so that a wall is seen but hides what is behind.
bool comesIntoSight(Pos cell) {
  if (!onGrid(cell) || isSeen(cell)) return false;
  const std::string_view code = mapXY(cell);
  return code != "E" && code != "X" && checkLoSFog(cell, game.adventurer);
}

void clearRoomFog(std::string_view room) {
  for (const Pos cell : allCells()) {
    if (mapXY(cell) != room || !clearDungeonFog(cell)) continue;
    // The cells around the room, such as its walls, are revealed with it. Neighbours inside the
    // room are left to the outer loop.
    for (const Pos neighbour : cellsAround(cell, 1)) {
      if (mapXY(neighbour) != room) clearDungeonFog(neighbour);
    }
  }
}

// Looks along a corridor, with the cells to either side, as far as the first cell of another kind.
void scanCorridor(Direction direction) {
  const Pos start = game.adventurer;
  const Pos end = clampToGrid(start + stepOf(direction) * kCorridorReach);
  // The side step is at right angles to the view: from (10,10) to (12,10) it is (0,1), so the
  // first step clears (10,10), (10,9) and (10,11).
  const Pos side = end.x == start.x ? Pos{1, 0} : Pos{0, 1};
  bool revealed = false;
  for (int steps = 0; steps <= getDistance(start, end); ++steps) {
    const Pos cell = start + stepTowards(end - start) * steps;
    const std::string_view code = mapXY(cell);
    // An "X" cell is passed over without ending the scan; after the others, only "F" lets it go
    // on.
    if (code == "X") continue;
    for (const Pos seen : {cell, cell - side, cell + side}) {
      if (clearDungeonFog(seen)) revealed = true;
    }
    // The flag carries over from earlier steps. A scan that has found nothing new skips the walk
    // over the whole map.
    if (revealed && isRoomXY(cell)) clearRoomFog(code);
    if (code != "F") break;
  }
}

void fogCheck(Direction direction) {
  if (game.is_android) {
    db().exec("CREATE TABLE IF NOT EXISTS new_fog (x)");
    emptyQueue();
  }
  scanCorridor(direction);
  if (game.is_android) {
    for (const int x : queuedColumns()) SaveFogRow(x);
  }
}

}  // namespace

bool mapFog(Pos cell) {
  if (game.current_area == kStartArea) return false;
  const Pos inside = clampToGrid(cell);
  // With the map starting at 1, (0,5) is one cell from (1,5) and shares its fog, while (-1,5) is
  // two away and always hidden.
  return getDistance(cell, inside) > 1 || !isSeen(inside);
}

bool seesMonsterAt(Pos cell) {
  return !mapFog(cell) || getDistance(cell) <= 1;
}

bool revealFog() {
  bool revealed = false;
  for (const Pos cell : cellsAround(game.adventurer, kSightRadius)) {
    // There is no early exit, since every cell in range must be tried even after the first
    // success.
    if (comesIntoSight(cell) && clearDungeonFog(cell)) revealed = true;
  }
  return revealed;
}

void fogAll() {
  clearDungeonFog(game.adventurer);
  using enum Direction;
  for (const Direction direction : {Up, Down, Left, Right}) fogCheck(direction);
}

void saveNextFogColumn() {
  const Value lowest = db().value("SELECT min(x) FROM new_fog");
  // The minimum of an empty table is null, which means that nothing waits.
  if (lowest.isNull()) return;
  // Saved before it is deleted, so that a column interrupted in between stays queued.
  SaveFogRow(lowest.toInt());
  db().exec("DELETE FROM new_fog WHERE x = ?", lowest);
}

void clearFogQueue() {
  for (const int x : queuedColumns()) {
    platform::trace(fmt::format("saving {}", x));
    SaveFogRow(x);
  }
  emptyQueue();
}

}  // namespace hollowmere
