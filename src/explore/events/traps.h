// What the fixtures of a level do when they are stepped on: traps spring on the player, fountains
// and altars put their question, and the player's own trap springs on monsters.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Every fixture on the player's cell that has triggers left acts.
void CheckTraps();
// The player's own trap on the cell springs on the monster that has just stepped there.
void CheckPCTraps(CombatantId mob, Pos cell);

// Drops the player one to three levels, by the dungeon power.
void fallThroughFloor();

}  // namespace hollowmere
