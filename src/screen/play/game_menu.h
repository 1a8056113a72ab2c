// The menu that slides in over the play screen. Its dispatcher also serves the tab bars of the
// character sheet, the bag and the usable items.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void showInGameMenu(bool slide = false);
void ingamemenu_event(const ButtonEvent& event);

}  // namespace hollowmere
