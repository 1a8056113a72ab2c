// The layout of the save: the tables that outlive characters, the reset of all others for a new
// game, the layout's version, and the guard that discards a level whose building never finished.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Creates the tables that outlive characters and applies the build guard.
void setupDB();
// Empties every table that belongs to one game.
void clearDungeonDB();
// Gives a damaged save back whichever tables it has lost, as a new game has them.
void restoreMissingTables();

// True unless the save holds the program's version as a number; a fresh save holds it as a text.
bool newVersion();
void updateVersion();

// A launch that finds a dungeon level between these two calls discards its map.
void markAreaBuilding(AreaId area);
void markAreaBuilt();

}  // namespace hollowmere
