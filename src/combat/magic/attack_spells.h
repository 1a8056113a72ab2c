// What an attack spell does when it lands: it is reflected or absorbed, or it strikes in its shape,
// which is an area, a cone, a line, a volley of shots, a charm or plain strikes.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class SpellOutcome {
  Resolved,
  AreaUnderWay,  // The area ends the turn when it lands.
};

SpellOutcome magicAttack(CombatantId caster, CombatantId target, std::string_view skill);

}  // namespace hollowmere
