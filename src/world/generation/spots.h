// The generation queue. The walk only notes where monsters, chests and traps are to go; they become
// rows of the save once an attempt has been accepted.
#pragma once

#include "world/generation/walk_state.h"

namespace hollowmere {

void getDungeonMob(Pos at);
void getChest(Pos at);
void getTrap(Pos at, SpotKind kind = SpotKind::CorridorTrap);

// Places the chests and traps. For the monsters, see getDungeonMobs in spawning.h.
void getSpecials();

}  // namespace hollowmere
