// Fountains and altars. Each asks first, and on a yes rolls once on its table of blessings and
// curses and is used up.
#pragma once

#include "world/specials.h"

namespace hollowmere {

// The answer acts on this fixture, however far the player has walked on.
void approachShrine(const Special& fixture);

}  // namespace hollowmere
