// The main menu and the settings screen. Both cover the play screen, which stays drawn underneath.
#pragma once

namespace hollowmere {

void mainMenu(bool slide = true);
void zt_settings();

}  // namespace hollowmere
