// What follows a hit besides its damage: dazes and debuffs on the target, streaks and healing for
// the attacker, and the reflections and damage shields that strike back.
#pragma once

#include "combat/attack/strike.h"

namespace hollowmere {

// `damage` is what the hit came to after all reductions.
void addDidHitEffects(const Strike& strike, int damage);

}  // namespace hollowmere
