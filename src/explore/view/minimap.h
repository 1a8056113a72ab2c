// The overview in the top-left corner: a small square for every seen cell and a white dot for the
// player. Nothing is drawn while it is switched off.
#pragma once

namespace hollowmere {

void drawMiniMap();
// Follows a step that revealed nothing: repaints the cells around the player and moves the dot.
void movementMiniMap();
void clearMiniMap();

}  // namespace hollowmere
