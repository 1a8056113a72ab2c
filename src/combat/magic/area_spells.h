// Spells that strike everyone in a square of cells, aimed at the ground or centred on the caster,
// and what they do to the terrain. The turn is handed on when the area lands.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// How many cells the area reaches from its centre; a ground area's own radius wins over a
// point-blank one.
int areaRadius(std::string_view skill);

// Pays for a ground spell and queues it as the caster's next action.
void queueGTAoE(CombatantId caster, Pos centre, std::string_view skill);
// Lets an area spell go off now.
void castGTAoE(CombatantId caster, Pos centre, std::string_view skill);

}  // namespace hollowmere
