// How a monster or the pet chooses among the abilities of its kind: a follow-up that it has lined
// up, then healing, buffs, debuffs, ranged and plain abilities, as far as its energy reaches.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// "" for a plain strike or a move. The choice may line up a follow-up for the next turn.
SkillId checkMobAbility(CombatantId mob, int distance, CombatantId target = kPlayer);

}  // namespace hollowmere
