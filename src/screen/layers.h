// Emptying the display layers: one at a time, the whole play screen, or whatever modal screen is
// up.
#pragma once

namespace hollowmere {

// The one way a modal screen closes: clears the modal flag and empties the two modal layers.
void dismissModal();
// Empties the play screen. The modal layers and the target frames stay.
void clearAll();

void clearStatusBox();
// The panel's hit boxes go with it.
void clearUI();
void clearEffects();
void clearMobStatus();
void clearPCHighlight();
void clearPCStatus();

}  // namespace hollowmere
