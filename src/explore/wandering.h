// Monsters on the move: their random steps outside combat, the single step that their turns in
// combat use as well, and their chance of noticing the player.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// One round of wandering for every monster of the level.
void getMobMovement();

// Lets the monsters nearby notice the player; true when any joined the combat. `modifier` is added
// to a stealthy player's chance of staying hidden.
bool CheckNearbyMobs(int modifier = 0);

// The player's own cell counts as open.
bool canMobMove(Pos cell);
// False when the cell is not open. The step can draw a guarding player's counter strike and spring
// the player's trap, so the monster may be dead afterwards.
bool moveMob(CombatantId id, Pos cell);

}  // namespace hollowmere
