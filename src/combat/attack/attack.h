// One attack of any combatant on any other, be it a swing, a riposte or a spell's strike: the roll,
// the line in the log, and then the damage or the defender's answer. It resolves at once and ends
// nobody's turn.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// The skill is "" for a plain weapon strike. Nothing happens when either side is dead, nor when the
// pet would strike the player or itself.
void basicAttack(CombatantId attacker, CombatantId target, std::string_view skill);

}  // namespace hollowmere
