// The records that exploration keeps in the game state.
#pragma once

#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

// Outside combat the player does not regenerate until `radius` cells away. Radius 0 is no zone.
struct NoRegenZone {
  Pos centre;
  int radius = 0;

  bool operator==(const NoRegenZone&) const = default;
};

struct MapImage {
  Node image;
  Pos cell;
};

// What stands in the map layer. Its groups fix what covers what, so that any of them can be emptied
// and filled again without disturbing the picture.
struct MapView {
  // The player's movement since the last full draw, reversed.
  Point offset;
  // The images that still wait under the fog.
  std::vector<MapImage> DungeonGraphics;

  Node near_edge;
  std::vector<std::vector<Node>> rows;  // For each pass over the terrain, a group for each row.
  Node far_edge;
  Node specials;
  std::vector<MapImage> special_images;
};

struct MiniMapView {
  Node ground;
  std::vector<Node> squares;  // Row by row; empty handles where nothing is shown.
  Node dot;
};

}  // namespace hollowmere
