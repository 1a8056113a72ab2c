/*
 * Fills the map layer with terrain and repaints parts of it later. drawTerrain first creates all
 * the groups in stacking order: the near edge, one group per row for each pass, then the far edge.
 * drawRow and drawExterior fill these groups, and since both clear a group first, they serve the
 * first draw and a redraw alike. A redraw thus keeps its depth among the other rows.
 */
#include "explore/view/terrain.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "explore/view/map_images.h"
#include "explore/view/tiles.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

// At full size a wall begins 2 pixels above its cell and ends at -2 + 41 = 39 below the cell's
// top.
constexpr ImageFrame kWallFrame{34, 41, 0, -2};
constexpr ImageFrame kTopRowGrassFrame{.offsetY = 8};

void DrawTile(Node group, std::string_view tile, Pos cell, ImageFrame frame = {}) {
  drawMapObject(group, tilePath(tile), cell, frame);
}

void DrawFloor(Node group, const AreaInfo& area, Pos cell) {
  const std::string_view code = mapXY(cell);
  if (code != "W" && code != "X") DrawTile(group, area.floor, cell);
}

void DrawWall(Node group, const AreaInfo& area, Pos cell) {
  if (mapXY(cell) == "W") DrawTile(group, area.wall, cell, kWallFrame);
}

void drawGrass(Node group, const AreaInfo& area, Pos cell) {
  DrawTile(group, area.ground, cell, cell.y == 1 ? kTopRowGrassFrame : ImageFrame{});
}

// The ground goes first because the tile lies on it: SHRUB gives the area's ground and then
// shrub.png.
void drawSquare(Node group, const AreaInfo& area, Pos cell) {
  const CellTiles tiles = tilesOf(cell, area.wall);
  if (tiles.grass) drawGrass(group, area, cell);
  if (!tiles.tile.empty()) DrawTile(group, tiles.tile, cell);
}

// A pass of its own, after all the ground. A shop 64 wide and 72 high would otherwise be covered
// by the ground of the cells it reaches over.
void drawSecondLayer(Node group, const AreaInfo& /*area*/, Pos cell) {
  if (const auto sprite = spriteOf(cell)) DrawTile(group, sprite->tile, cell, sprite->frame);
}

using Pass = void (*)(Node group, const AreaInfo& area, Pos cell);

constexpr Pass kDungeonPasses[] = {DrawFloor, DrawWall, drawSquare};
constexpr Pass kOutdoorPasses[] = {drawSquare, drawSecondLayer};

// The number of passes also sets how many lists of rows drawTerrain makes, and isDrawn compares
// the two.
std::span<const Pass> passesOf(const AreaInfo& area) {
  if (area.isOutdoor()) return kOutdoorPasses;
  return kDungeonPasses;
}

// Rows count from 1, so y must lie between 1 and the number of groups.
Node rowGroup(const std::vector<Node>& rows, int y) {
  return rows[static_cast<std::size_t>(y - 1)];
}

void drawRow(const AreaInfo& area, int y) {
  const std::span<const Pass> passes = passesOf(area);
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    const Node group = rowGroup(game.map_view.rows[pass], y);
    group.clear();
    for (int x = 1; x <= game.grid_maxX; ++x) passes[pass](group, area, {x, y});
  }
}

bool ExteriorTest(Pos cell) {
  const std::string_view code = mapXY(cell);
  return code != "X" && code != "W" && code != "E";
}

// A wall just off the map, beside the border cell `inside`, when that or a neighbour is open.
void DrawExteriorWall(Node group, const AreaInfo& area, Pos inside, Pos outwards) {
  // Swapping x and y turns the outward step into one along the edge: {-1, 0} gives {0, -1}, the
  // neighbour above. Both signs are tried, so the direction does not matter.
  const Pos along{outwards.y, outwards.x};
  if (!ExteriorTest(inside - along) && !ExteriorTest(inside) && !ExteriorTest(inside + along))
    return;
  ImageFrame frame = kWallFrame;
  if (game.grid_lengthy != kFullCell) frame.height = roundDown(game.grid_lengthy * 1.25);
  DrawTile(group, area.wall, inside + outwards, frame);
}

// The two edges that meet at a corner; `outwards` is -1 at the first cell and 1 at the last.
void drawEdges(Node group, const AreaInfo& area, Pos corner, int outwards) {
  group.clear();
  for (int y = 1; y <= game.grid_maxY; ++y) {
    DrawExteriorWall(group, area, {corner.x, y}, {outwards, 0});
  }
  for (int x = 1; x <= game.grid_maxX; ++x) {
    DrawExteriorWall(group, area, {x, corner.y}, {0, outwards});
  }
}

void drawExterior(const AreaInfo& area) {
  if (area.isOutdoor()) return;
  // For {1, 1} and -1 the walls stand in column 0 and row 0. The far edge uses the last column and
  // row plus one.
  drawEdges(game.map_view.near_edge, area, {1, 1}, -1);
  drawEdges(game.map_view.far_edge, area, {game.grid_maxX, game.grid_maxY}, 1);
}

bool onBorder(Pos cell) {
  return cell.x == 1 || cell.y == 1 || cell.x == game.grid_maxX || cell.y == game.grid_maxY;
}

// The cell lies on a map that was drawn for an area like this one, and is still on the screen.
bool isDrawn(const AreaInfo& area, Pos cell) {
  const MapView& view = game.map_view;
  // The number of passes tells a dungeon (3) from outdoors (2), and being equal it also ensures
  // that front() has a list to return.
  return view.near_edge.exists() && view.rows.size() == passesOf(area).size() && onGrid(cell) &&
         cell.y <= std::ssize(view.rows.front());
}

}  // namespace

void drawTerrain(const AreaInfo& area) {
  const auto addGroup = [] { return game.DungeonDraw.insert(platform::newGroup()); };
  MapView& view = game.map_view;
  // Made outdoors too, where it stays empty, since isDrawn takes its existence as the sign of a
  // drawn map.
  view.near_edge = addGroup();
  view.rows.assign(passesOf(area).size(), {});
  for (std::vector<Node>& pass : view.rows) {
    for (int y = 1; y <= game.grid_maxY; ++y) pass.push_back(addGroup());
  }
  view.far_edge = addGroup();

  for (int y = 1; y <= game.grid_maxY; ++y) drawRow(area, y);
  drawExterior(area);
}

void redrawTerrain(const AreaInfo& area, Pos cell) {
  if (!isDrawn(area, cell)) return;
  // The whole row is drawn again because its cells share one group per pass.
  drawRow(area, cell.y);
  // Exterior walls depend only on border cells, so a change further in leaves them as they are.
  if (onBorder(cell)) drawExterior(area);
  // The cleared groups may have held images that were still waiting under the fog.
  forgetRemovedImages();
}

void drawOpenedDoor(const AreaInfo& area, Pos cell) {
  if (!isDrawn(area, cell)) return;
  // The last pass lies above the others. Added at the end of its row, the floor hides the closed
  // door and the open one goes over the floor.
  const Node group = rowGroup(game.map_view.rows.back(), cell.y);
  for (const std::string_view tile : {std::string_view(area.floor), openDoorTile(area.wall)}) {
    group.insert(platform::newImage(tilePath(tile), cellBoxInMap(cell)));
  }
}

}  // namespace hollowmere
