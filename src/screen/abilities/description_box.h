// The box over the status log that tells the class, damage, cost and effects of the active
// ability.
#pragma once

namespace hollowmere {

// Draws over an earlier box.
void showAbilityDescription();
void clearAbilityDescription();

}  // namespace hollowmere
