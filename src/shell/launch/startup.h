// The entry of the game: it opens the databases, makes the display layers, listens to the device
// and, a moment later, resumes the saved game or opens the main menu.
#pragma once

namespace hollowmere {

// The first callback of a launch. It begins by putting the game state back to its launch values.
void launchGame();

}  // namespace hollowmere
