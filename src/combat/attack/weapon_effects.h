// What an enchanted weapon adds to a hit: elemental damage and drained life. A monster's tokens of
// the same names stand for its weapon.
#pragma once

#include <string_view>

#include "combat/attack/strike.h"

namespace hollowmere {

// The player's weapon for the strike; kNoItem for any other attacker.
ItemId weaponOf(const Strike& strike);

// The strength of an effect of the player's `item`, or of a mob's kind; 0 without the effect. A
// value such as "2d4" is rolled anew at every call.
int getCombatWeaponEffect(CombatantId id, std::string_view name, ItemId item);
// The same for the player's holy symbol or, without one, for the weapon in the right hand.
int getSpellcastWeaponEffect(std::string_view name);

// Follows a hit that has dealt `damage` and left its target alive.
void addWeaponEffectDamage(const Strike& strike, int damage);

}  // namespace hollowmere
