// The ready-made pieces that the walker stamps into a level: entrance halls around the arrival, and
// wide and narrow places ahead of a mark. They are drawn facing north in resources/data/ and turned
// to the mark's facing; their exits become marks of the walk.
#pragma once

namespace hollowmere {

// A random entrance piece, with its stairs on the mark's cell.
void placeEntrancePiece();
// A random piece ahead of the mark, which ends its run. False when none fits.
bool build9();

}  // namespace hollowmere
