// Melee strikes: the player's attack on a neighbour, and the swing that every strike goes through,
// with its extra attacks, its cost and the striker's next action.
#pragma once

#include <string_view>

#include "explore/direction.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The player's action on a target: a lunge and a swing, or a cast when the skill is a spell.
void meleeCombat(CombatantId target, Direction direction, std::string_view skill = "");

// One swing, `milliseconds` from now. It brings the target into the fight and ends the turn.
void meleeAttack(double milliseconds, CombatantId attacker, CombatantId target,
                 std::string_view skill);

}  // namespace hollowmere
