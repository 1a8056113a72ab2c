// The way to another depth. Every staircase, chute and portal leads to a fresh level: this module
// announces it, has it built and saved, and hands the player over to it.
#pragma once

#include "shell/helpers/types.h"
#include "world/generation/driver.h"

namespace hollowmere {

// Moves `mod` levels down, or up when it is -1. With `trap` the player falls onto a random cell.
// It ends the visit at once; the work follows after the announcement has been drawn.
void qv2_createNewDungeonLevel(int mod = 1, bool trap = false);

// The building alone: makes `depth` the current area and has the driver fill it at its power.
void createRandomLevel(AreaId depth, LevelMode mode);

}  // namespace hollowmere
