// The geometry and the counts that a spell's strikes and its animation have in common.
#pragma once

#include <array>

#include "combat/skills/effects.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// Three lines that fan out from the cell in front of the caster.
struct Cone {
  Pos origin;
  std::array<Pos, 3> ends;  // The target, then two of its neighbours.
};

Cone coneBetween(Pos caster, Pos target);

// The shots of SHOOT_EVERY-step-minimum at an ability level.
int shotCount(const Effect& shootEvery, int level);

}  // namespace hollowmere
