// The terrain in the map layer: floors, walls and doors in the dungeon, ground and large sprites
// outdoors. It is drawn in passes, each from the top row down, so that what is lower covers what
// is higher.
#pragma once

#include "shell/helpers/types.h"
#include "world/areas.h"

namespace hollowmere {

// Into the emptied map layer.
void drawTerrain(const AreaInfo& area);
// Replaces the images of the cell's row, and the map's edge when the cell lies on it.
void redrawTerrain(const AreaInfo& area, Pos cell);
// Covers a closed door with floor and the open door, whatever the fog says.
void drawOpenedDoor(const AreaInfo& area, Pos cell);

}  // namespace hollowmere
