// The icons of running buffs: the player's strip at the left edge of the play screen, and the small
// ones beside the target panel. Both fill a column of four and go on down a second one.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Draws over the ability bar's layer and sets `qv2_buff_count`.
void showBuffs();
void showMobBuffs(CombatantId id, Point topLeft);

}  // namespace hollowmere
