// Moving by magic: the short jump of a blink, the town portal in both directions, and the return to
// the hamlet after a victory.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// A short jump in a fight or for a blink; otherwise the way to town.
void castTeleport(CombatantId target, bool blink = false);

void TeleportToTown();
void TeleportToDungeon();
void PCWinTeleportToTown();

}  // namespace hollowmere
