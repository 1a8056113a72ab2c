// The fixed furniture of the play screen: the bottom panel with its four buttons, the direction pad
// and the tap boxes over the map.
#pragma once

namespace hollowmere {

// Rebuilds the panel, and with it the log, the bars and the ability bar.
void setup_dungeon_panel();
// Registers one tap box for each visible cell.
void setupGridButtons();

}  // namespace hollowmere
