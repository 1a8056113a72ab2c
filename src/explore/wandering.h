// Monsters on the move: their random steps outside combat, the single step that their turns in
// combat use as well, and their chance of noticing the player.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// One round of wandering for every monster of the level but the pet.
void getMobMovement();

// Lets the monsters nearby notice the player; true when any joined the combat. `modifier` is added
// to a stealthy player's chance of staying hidden.
bool CheckNearbyMobs(int modifier = 0);

// Moves every monster but the pet off the player's cell, to a free cell nearby where there is one:
// an earlier pet that stays on the level, or a monster whose row a relaunch found there, since the
// rows forget what the monsters wandered.
void makeWayForPlayer();

// A monster on the player's cell would hide under the figure, out of reach of a tap, so that cell
// is taken.
bool canMobMove(Pos cell);
// False when the cell is not open. The step can draw a guarding player's counter strike and spring
// the player's trap, so the monster may be dead afterwards.
bool moveMob(CombatantId id, Pos cell);

}  // namespace hollowmere
