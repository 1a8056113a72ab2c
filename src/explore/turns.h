// The player's turn. One direction means a strike, a bump into a chest, the opening of a door, a
// step or a rest, by what stands there. Outside combat all but the first two end a round.
#pragma once

#include "explore/direction.h"

namespace hollowmere {

void moveAdventurer(Direction direction);

// Ends the running combat when no monster is left in it.
void checkCombat();

// The upkeep, regeneration and wandering that follow a turn outside combat.
void endPeacefulRound();

}  // namespace hollowmere
