// How melee strikes look: the player's lunge, a monster's lunge and the pet's swell.
#pragma once

#include <string_view>

#include "explore/direction.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// Sets `modal`, and `pc_animating` until the figure is back. It strikes nothing.
void animatePCMeleeAttack(Direction direction, std::string_view skill = "");

// These two end in the strike, with or without a sprite to move.
void animateMobMeleeAttack(CombatantId mob, CombatantId target, std::string_view skill);
void animatePetAttack(CombatantId pet, CombatantId target, std::string_view skill);

}  // namespace hollowmere
