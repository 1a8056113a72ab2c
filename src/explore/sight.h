// Rays across the map. Only cells block sight: monsters, fog and distance play no part. A ray is
// not always the same in both directions, and a long one can miss its target altogether.
#pragma once

#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

// The cells after `from` up to and including `to`; 100 cells when the ray misses.
std::vector<Pos> getLineOfSight(Pos from, Pos to);
// The same with `from` first.
std::vector<Pos> getSpellLineOfSight(Pos from, Pos to);

// Every cell of the ray lets sight through.
bool checkLoSFog(Pos from, Pos to);
// The same, but a knight's move is in sight past either of the two cells between.
bool checkLineOfSight(Pos from, Pos to);

}  // namespace hollowmere
