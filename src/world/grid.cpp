/*
 * Holds the rules for reading and writing the map and the fog of the area in play. Positions count
 * from 1 and the grids are indexed by x first, so an inner vector is one column, the unit in which
 * changes are saved. Map access goes through findCell, so a position off the grid gets a fixed
 * answer, and a write there does nothing.
 */
#include "world/grid.h"

#include <cstddef>
#include <utility>

#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"

namespace hollowmere {
namespace {

std::size_t indexOf(int coordinate) {
  return static_cast<std::size_t>(coordinate - 1);
}

// The size in force and the grid in memory differ while an area is being loaded.
bool holds(const auto& grid, Pos at) {
  return onGrid(at) && indexOf(at.x) < grid.size() && indexOf(at.y) < grid[indexOf(at.x)].size();
}

Cell* findCell(Pos at) {
  return holds(game.DungeonMap, at) ? &game.DungeonMap[indexOf(at.x)][indexOf(at.y)] : nullptr;
}

}  // namespace

void fillGrid(const Cell& cell, bool seen) {
  const auto width = static_cast<std::size_t>(game.grid_maxX);
  const auto height = static_cast<std::size_t>(game.grid_maxY);
  game.DungeonMap.assign(width, std::vector<Cell>(height, cell));
  game.DungeonFog.assign(width, std::vector<bool>(height, seen));
}

bool onGrid(Pos at) {
  return at.x >= 1 && at.x <= game.grid_maxX && at.y >= 1 && at.y <= game.grid_maxY;
}

std::vector<Pos> allCells() {
  std::vector<Pos> cells;
  cells.reserve(static_cast<std::size_t>(game.grid_maxX) * game.grid_maxY);
  for (int x = 1; x <= game.grid_maxX; ++x) {
    for (int y = 1; y <= game.grid_maxY; ++y) cells.push_back({x, y});
  }
  return cells;
}

const Cell* cellAt(Pos at) {
  return findCell(at);
}

std::string_view mapXY(Pos at, std::string_view outside) {
  const Cell* cell = findCell(at);
  if (cell == nullptr) return outside;
  if (cell->code.empty()) return "X";
  return cell->code;
}

Block blockXY(Pos at) {
  const Cell* cell = findCell(at);
  return cell != nullptr ? cell->block.value_or(Block::Solid) : Block::Solid;
}

std::string_view mapXYSpecial(Pos at) {
  const Cell* cell = findCell(at);
  if (cell == nullptr) return "E";
  if (cell->special.empty()) return "X";
  return cell->special;
}

bool movableXY(Pos at) {
  return blockXY(at) == Block::Free;
}

// A "D" cell stops sight even when its block value would let someone through.
bool losXY(Pos at) {
  return blockXY(at) != Block::Solid && mapXY(at) != "D";
}

bool isRoomXY(Pos at) {
  return mapXY(at).starts_with("ROOM");
}

bool isRockOrWall(Pos at) {
  const std::string_view code = mapXY(at);
  return code == "X" || code == "W";
}

// A missing block value becomes solid for a bare "D" and free for other values, so a plain "F"
// ends up free with special "0". Off the grid mapXY gives "E", which stops unforced writes early.
void setMapXY(Pos at, std::string_view value, bool force) {
  if (!force && mapXY(at) != "X" && !value.starts_with("SD")) return;
  Cell cell = Cell::parse(value);
  if (cell.code.empty()) cell.code = "X";
  if (!cell.block) cell.block = value == "D" ? Block::Solid : Block::Free;
  if (cell.special.empty()) cell.special = "0";
  putCell(at, std::move(cell));
}

void putCell(Pos at, Cell cell) {
  if (Cell* held = findCell(at)) *held = std::move(cell);
}

// Unlike setMapXY this fills in nothing: a value without a block field is stored that way and then
// reads as solid.
void modifyMapXY(Pos at, std::string_view value) {
  if (!onGrid(at)) return;
  putCell(at, Cell::parse(value));
  SaveDungeonRow(at.x);
}

bool isSeen(Pos at) {
  return !holds(game.DungeonFog, at) || game.DungeonFog[indexOf(at.x)][indexOf(at.y)];
}

bool markSeen(Pos at) {
  if (isSeen(at)) return false;
  // isSeen gives true for cells the fog does not hold, so past that check these indices are in
  // range.
  game.DungeonFog[indexOf(at.x)][indexOf(at.y)] = true;
  game.fog_unsaved.insert(at.x);
  return true;
}

// Halves are rounded down: a grid 25 cells wide starts at x = 12.
Pos getDngStartLoc() {
  return {game.grid_maxX / 2, game.grid_maxY / 2};
}

Pos getStairsLoc() {
  Pos stairs;
  for (const Pos at : allCells()) {
    const std::string_view code = mapXY(at);
    if (code.starts_with("SD") || code == "TD") stairs = at;
  }
  return stairs;
}

}  // namespace hollowmere
