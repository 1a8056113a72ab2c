// The map and the fog of the area in play, and the accessors through which the game reads and
// writes their cells. No reader fails: outside the grid each has a fixed answer. The views they
// return last until the cell is written.
#pragma once

#include <string_view>
#include <vector>

#include "shell/helpers/types.h"
#include "world/cell.h"

namespace hollowmere {

// Replaces map and fog with new grids of grid_maxX by grid_maxY equal cells.
void fillGrid(const Cell& cell, bool seen);

bool onGrid(Pos at);
// Every cell of the grid, column by column from the north-west corner.
std::vector<Pos> allCells();
// The square of cells within `radius` steps of `centre`, in the same order, on the grid or not.
inline std::vector<Pos> cellsAround(Pos centre, int radius) {
  std::vector<Pos> cells;
  for (int x = -radius; x <= radius; ++x) {
    for (int y = -radius; y <= radius; ++y) cells.push_back(centre + Pos{x, y});
  }
  return cells;
}

inline constexpr Pos kDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

std::string_view mapXY(Pos at, std::string_view outside = "E");
// Solid outside the grid.
Block blockXY(Pos at);
// "X" when the cell has no such field, "E" outside the grid.
std::string_view mapXYSpecial(Pos at);
// The whole cell; null outside the grid.
const Cell* cellAt(Pos at);

bool movableXY(Pos at);
bool losXY(Pos at);
bool isRoomXY(Pos at);
// False outside the grid.
bool isRockOrWall(Pos at);

// Fills in the missing fields of `value` and writes it over unset rock ("X"). Only stairs down and
// forced writes land on other cells.
void setMapXY(Pos at, std::string_view value, bool force = false);
// Stores the cell outright; nothing happens outside the grid.
void putCell(Pos at, Cell cell);
// For a map in play: stores `value` as it stands and saves the cell's column.
void modifyMapXY(Pos at, std::string_view value);

// A cell that the fog grid does not hold counts as seen.
bool isSeen(Pos at);
// True when the cell was unseen until now; its column then waits for `saveChangedFog`.
bool markSeen(Pos at);

// The centre of the grid, where a level begins.
Pos getDngStartLoc();
// The last stairs or ladder down in column order; {0, 0} when there are none.
Pos getStairsLoc();

}  // namespace hollowmere
