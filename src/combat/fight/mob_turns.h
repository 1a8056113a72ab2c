// What a monster or the pet does when it is due: cast, strike, step closer or wait.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Plays the turn, and hands it on when it is over.
void getMobAttack(CombatantId mob);

}  // namespace hollowmere
