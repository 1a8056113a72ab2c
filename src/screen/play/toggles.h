// The three switches of the settings screen. Each takes effect at once and stores its setting.
#pragma once

namespace hollowmere {

void soundSwitch(bool on);
void miniMapSwitch();
// Changes between the normal and the expanded map window, and redraws a running game.
void zoomSwitch();

// Sets the geometry of the map window and nothing else.
void setViewExpanded(bool expanded);
bool isViewExpanded();

}  // namespace hollowmere
