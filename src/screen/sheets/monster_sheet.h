// The sheet that the Identify action opens. It shows a monster's numbers as combat uses them, but
// only its level until one of its kind has been killed.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void identifyMob(CombatantId mob);

}  // namespace hollowmere
