// The geometry and the counts that a spell's strikes and its animation have in common.
#pragma once

#include <vector>

#include "combat/skills/effects.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The cells of three lines that fan out from the cell in front of the caster: to the target first,
// then to two of its neighbours. A cell on several lines is listed for each.
std::vector<Pos> coneCells(Pos caster, Pos target);

// The shots of SHOOT_EVERY-step-minimum at an ability level.
int shotCount(const Effect& shootEvery, int level);

}  // namespace hollowmere
