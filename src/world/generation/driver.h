// The level driver: it repeats the walk until a level can be played, then finishes the map, fills
// it with monsters, chests and traps, and chooses its look.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

enum class LevelMode {
  Ordinary = 0,
  BlockedStairs = 1,  // The stairs behind the arrival are blocked, and others lead up.
  Chute = 2,
};

// Wipes every dungeon level and builds `current_area` at the grid size in force. Its mobs, specials
// and record are saved; its map and fog rows are not.
void mapDungeonLevel(LevelMode mode = LevelMode::Ordinary);

// Where a fall into the level just built ends: a floor cell without a monster or a closed chest.
Pos getTrapChuteStart();

}  // namespace hollowmere
