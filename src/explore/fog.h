// The fog of war: which cells the player has seen. Fog never returns, and the hamlet has none. On
// Android the changed map columns wait in a queue and are saved one to a step.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// True while the cell is hidden. A cell just off the map follows its neighbour on it.
bool mapFog(Pos cell);
// True when the player sees a monster that stands on the cell, so that it is drawn and can be
// aimed at: the cell is out of the fog, or beside him, where the two strike each other even before
// he has looked there.
bool seesMonsterAt(Pos cell);

// Reveals what is in sight within four cells of the player; true when anything was new.
bool revealFog();
// The reveal on arrival in a level: along the corridors, and the whole of a room that they reach.
void fogAll();

// Saves the lowest queued column and takes it off the queue.
void saveNextFogColumn();
// Saves every queued column and empties the queue.
void clearFogQueue();

}  // namespace hollowmere
