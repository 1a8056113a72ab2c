// The listener of the workshop, the two stores and the rune's target screen.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Acts on the release of a button of the screen that is up, and on nothing else.
void craft_buttons_event(const ButtonEvent& event);

}  // namespace hollowmere
