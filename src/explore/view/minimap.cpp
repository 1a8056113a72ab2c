/*
 * Paints the seen part of the map as small coloured squares with a dot for the player. drawMiniMap
 * builds everything anew: backdrop, a group for the squares, then the dot on top. movementMiniMap
 * reuses those nodes, recolouring or adding squares near the player. Both go through drawMMSquare,
 * which keeps one node per cell in game.minimap.squares.
 */
#include "explore/view/minimap.h"

#include <cstddef>

#include "explore/fog.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "world/code_pattern.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr int kSquare = 2;
constexpr Point kOrigin{2, 7};

constexpr Rgba kBackdrop{64, 64, 64, 128};
constexpr Rgba kGrass{34, 139, 34};
constexpr Rgba kFloor{139, 125, 107};
constexpr Rgba kWayDown{255, 128, 128};
constexpr Rgba kWayUp{128, 255, 128};
constexpr Rgba kBlockedWay{128, 0, 128};
constexpr Rgba kMountain{232, 232, 232};
constexpr Rgba kBuilding{238, 232, 170};

struct CodeColour {
  std::string_view code;
  Rgba colour;
};

constexpr CodeColour kColours[] = {
    {"W", platform::kBlack},   {"SD1", kWayDown},
    {"SD2", kWayDown},         {"SD3", kWayDown},
    {"SD4", kWayDown},         {"TD", kWayDown},
    {"SU1", kWayUp},           {"SU2", kWayUp},
    {"SU3", kWayUp},           {"SU4", kWayUp},
    {"SB1", kBlockedWay},      {"SB2", kBlockedWay},
    {"SB3", kBlockedWay},      {"SB4", kBlockedWay},
    {"GT_*", {0, 100, 0}},     {"GR_*", {196, 196, 196}},
    {"GM", kMountain},         {"HM", kMountain},
    {"HILL", {128, 128, 128}}, {"WATER", {135, 206, 250}},
    {"cave", kWayDown},        {"tunnel", kWayDown},
    {"special", kWayDown},     {"tower*", kWayDown},
    {"dungeon*", kWayDown},    {"end_dng*", kWayDown},
    {"ruin*", {64, 64, 64}},   {"SHOP*", kBuilding},
    {"HOUSE*", kBuilding},     {"BUILDING*", kBuilding},
    {"town*", kBuilding},
};

// The colour of every cell that the table does not name.
Rgba groundColour() {
  return getStatString("areatype") == "outdoor" ? kGrass : kFloor;
}

// Cell (3, 2) starts at x = 2 + 2 * 2 = 6 and y = 7 + 1 * 2 = 9.
Box squareOf(Pos cell) {
  return {kOrigin.x + (cell.x - 1) * kSquare, kOrigin.y + (cell.y - 1) * kSquare, kSquare, kSquare};
}

void drawMMSquare(Pos cell, Rgba ground) {
  // The grid test guards the index below and lets callers pass ranges that reach past the map.
  if (!onGrid(cell) || mapFog(cell)) return;
  const std::string_view code = mapXY(cell);
  if (code == "X") return;
  const CodeColour* named = rowForCode(kColours, code);
  const Rgba colour = named == nullptr ? ground : named->colour;

  // Row by row from zero: on a map 20 cells wide, cell (3, 2) has index 1 * 20 + 2 = 22. The
  // reference lets a new square be stored in its slot.
  Node& square =
      game.minimap.squares[static_cast<std::size_t>((cell.y - 1) * game.grid_maxX + cell.x - 1)];
  if (square.exists()) {
    square.setColour(colour);
  } else {
    // New squares go into the ground group, which lies beneath the dot, so they cannot cover it.
    square = game.minimap.ground.insert(platform::newRect(squareOf(cell), {.fill = colour}));
  }
}

void drawSquares(Pos topLeft, Pos bottomRight) {
  // Looked up once for the whole range instead of once per cell.
  const Rgba ground = groundColour();
  for (int y = topLeft.y; y <= bottomRight.y; ++y) {
    for (int x = topLeft.x; x <= bottomRight.x; ++x) drawMMSquare({x, y}, ground);
  }
}

std::size_t cellCount() {
  return static_cast<std::size_t>(game.grid_maxX) * static_cast<std::size_t>(game.grid_maxY);
}

}  // namespace

void drawMiniMap() {
  if (!game.dng_mini_map) return;
  clearMiniMap();
  const Node layer = game.DungeonMiniMap;
  const Box whole{kOrigin.x, kOrigin.y, game.grid_maxX * kSquare, game.grid_maxY * kSquare};
  layer.insert(platform::newRect(whole, {.fill = kBackdrop}));
  game.minimap.ground = layer.insert(platform::newGroup());
  // Empty nodes mark cells without a square, so each seen cell gets a new one after the layer was
  // cleared.
  game.minimap.squares.assign(cellCount(), Node());
  drawSquares({1, 1}, {game.grid_maxX, game.grid_maxY});
  game.minimap.dot =
      layer.insert(platform::newRect(squareOf(game.adventurer), {.fill = platform::kWhite}));
}

void movementMiniMap() {
  // Does nothing before the first draw, or when the list was sized for a map with another number
  // of cells.
  if (!game.minimap.ground.exists() || game.minimap.squares.size() != cellCount()) return;
  drawSquares(game.adventurer - Pos{1, 1}, game.adventurer + Pos{1, 1});
  game.minimap.dot.setPosition(squareOf(game.adventurer).centre());
}

void clearMiniMap() {
  game.DungeonMiniMap.clear();
}

}  // namespace hollowmere
