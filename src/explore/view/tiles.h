// Which images show a cell: the tables of ground tiles, overlays and large sprites. Tiles are named
// by their file under "graphics/tiles/".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

inline constexpr int kFullCell = 32;

// The size of an image and its offset from the top-left corner of its cell, at full cell size.
struct ImageFrame {
  int width = kFullCell;
  int height = kFullCell;
  int offsetX = 0;
  int offsetY = 0;
};

// What lies flat on a cell.
struct CellTiles {
  bool grass = false;
  std::string tile;  // Over the grass or the floor; "" for none.
};

// What stands on an outdoor cell, and may reach into its neighbours.
struct Sprite {
  std::string tile;
  ImageFrame frame;
};

std::string tilePath(std::string_view tile);

// Doors are chosen to go with the area's `wall` tile.
CellTiles tilesOf(Pos cell, std::string_view wall);
std::string_view openDoorTile(std::string_view wall);
std::optional<Sprite> spriteOf(Pos cell);

// The ground tile of an outdoor area of this group, such as "NH1".
std::string_view getGrassTile(std::string_view areaGroup);

// The path of every tile that the tables name. Those named by a cell's code are not among them.
std::vector<std::string> allTilePaths();

}  // namespace hollowmere
