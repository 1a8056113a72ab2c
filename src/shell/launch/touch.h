// Touches on the play screen. Three lists of hit boxes turn a touch into a button id, and the id
// into an action.
#pragma once

#include <string_view>

#include "platform/controls.h"

namespace hollowmere {

void onTouch(const platform::TouchEvent& event);
void processButton(std::string_view id);

}  // namespace hollowmere
