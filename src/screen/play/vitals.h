// Health and energy on the play screen: the player's two bars, the pet's panel and the panel of the
// last target. All three share one layer.
#pragma once

namespace hollowmere {

// Redraws the bars and the pet's panel, which removes the target's.
void refreshCharacterStats();
// Adds the panel of the player's last target.
void refreshMobStatus();

}  // namespace hollowmere
