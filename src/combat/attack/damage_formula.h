// The damage of an attack that has hit: the dice, the critical bonus, the bonuses of skill and
// buffs, and what the target's protection leaves of it all.
#pragma once

#include "combat/attack/strike.h"

namespace hollowmere {

// 0 or less when the attack does nothing. It uses up what the attack feeds on, such as stacks of
// advantage, and wears the target's magic shields down.
int getAttackDamage(const Strike& strike, int roll);

// The lowest attack roll that is critical.
int getCritMin(CombatantId attacker, std::string_view skill);

}  // namespace hollowmere
