// Leaving one area for another: what is saved of the old one, and the hand-over to the loading of
// the next.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Ends the visit and a running combat, and saves the monsters and the fog.
void leaveDungeonLevel();

// Leaves the current area, puts the player on `cell` of `area` and loads it 100 ms later. On a
// hand-over from the level generator the grid already holds the new level, so no fog is saved.
void movetoNewArea(AreaId area, Pos cell, bool handover = false);

}  // namespace hollowmere
