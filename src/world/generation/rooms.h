// Rooms: rectangles of three to five cells a side, carved into the rock ahead of the mark. Their
// doors are where the walk branches, and their floors hold most of what a level contains.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Builds a room of random size, or a square one of side `size`, and ends the mark's run.
void MakeRoom(int size = 0);

// Turns a cell into a portal, which leads one level down.
void CreateBossPortal(Pos at);

}  // namespace hollowmere
