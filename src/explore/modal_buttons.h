// The listener of the bag, equipment, chest, item, weapon-switch, rune and monster screens. It
// turns a button's id into the screen change or item action that the button stands for.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Acts on a release while `modal` is set.
void move_buttons_event(const ButtonEvent& event);

}  // namespace hollowmere
