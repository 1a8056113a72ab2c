// Where the player stands, and how far and in which direction other things lie. Every range, radius
// and adjacency in the game is measured here.
#pragma once

#include "explore/direction.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The larger of the two coordinate differences, so a diagonal step is as long as a straight one.
int getDistance(Pos from, Pos to);
// From the player.
int getDistance(Pos cell);

// The only writer of the player's cell. It takes the pet along and saves the cell with the current
// area, and neither redraws nor checks anything.
void setAdventurerXY(Pos cell);

// The cell that lies in this direction from the player.
Pos move_to_xy(Direction direction);
// The direction from the player to a combatant; a rest when it is not a neighbour.
Direction getButtonFromID(CombatantId id);

}  // namespace hollowmere
