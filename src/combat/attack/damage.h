// Damage types, and all that stands between a hit and its target's health: resistances, magic
// shields and armour. A type is an upper-case word such as "FIRE".
#pragma once

#include <string_view>

#include "combat/attack/strike.h"
#include "shell/helpers/colours.h"

namespace hollowmere {

Colour getDamageColor(std::string_view type);

// A percentage up to 100; negative for a weakness.
int getPCResistance(std::string_view type);
// Of a monster's entries for the type, the last.
int getResistPercent(CombatantId id, std::string_view type);

// What is left of an attack's damage. It wears the target's magic shields down.
int reduceDamage(const Strike& strike, int damage);

// Deals and shows damage that comes from no attack roll, less the target's resistance, and returns
// what was dealt. For a dead target nothing happens and the amount comes back unchanged.
int damageWithType(CombatantId target, int amount, std::string_view type, bool withMessage = false);

}  // namespace hollowmere
