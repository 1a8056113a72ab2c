// The dispatcher of the buttons outside play: the main menu, the settings, character creation, the
// high scores, and the death and victory screens.
#pragma once

#include "platform/controls.h"

namespace hollowmere {

void mm_buttons_event(const platform::ButtonEvent& event);

}  // namespace hollowmere
