// What a tap on the map window means: the target of the active spell, a rush, or a direction.
// Columns and rows are those of the window, counted from 1 at its top left.
#pragma once

#include "explore/direction.h"
#include "shell/helpers/types.h"

namespace hollowmere {

void gridTouch(int column, int row);

// The window is cut into eight wedges around the player's cell, which itself is a rest.
Direction getButtonFromXY(int column, int row);

// The monster lives, is seen, and is within sight and the range of the active ability.
bool canCastAt(CombatantId mob);
// The cell is in sight and within the range of the active ability.
bool isWithinReach(Pos cell);
// The cell is within reach and out of the fog, the caster's own cell and those beside it too.
bool canAimAtGround(Pos cell);

}  // namespace hollowmere
