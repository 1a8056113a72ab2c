// The spells and potions that give back health or energy at once.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// `level` is the caster's ability level.
void castHeal(CombatantId target, std::string_view skill, int level);
void useHealthPotion();
// Turns all of the target's energy into health.
void castRefresh(CombatantId target);

// Fills the player's energy.
void castEnergyHeal();
void castMeditation();
void mobEnergyHeal(CombatantId target);
// These two buy energy with health.
void castInfusion(CombatantId target);
void castBloodPact(CombatantId target);

}  // namespace hollowmere
