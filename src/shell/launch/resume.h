// What a launch does with the saved game. The launch counter, the setting "tries", counts the
// launches in a row that got no area on the screen: at first the game is resumed, then the start
// area is rebuilt around the character, and at last the game is given up.
#pragma once

namespace hollowmere {

void setupDungeon();

// Switches Action Mode on or off by the stat "qv2_action". Its timer starts after a short grace.
void applyActionMode();

}  // namespace hollowmere
