// The level walker. It starts at the centre of a blank grid and works through a queue of marks:
// from each it takes random actions until the run ends, and the actions queue further marks where
// the way branches.
#pragma once

namespace hollowmere {

// One walk over a grid of unset rock, with a fresh WalkState.
void runMap();
// Takes up the next mark of the queue and runs it to its end.
void runMark();

}  // namespace hollowmere
