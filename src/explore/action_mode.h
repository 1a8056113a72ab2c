// Action Mode: a chain of timers that plays a turn for the player after about 1.2 seconds without
// an action or a screen; a question left standing does not hold it back. The chain ends by itself
// once `qv2_action` is off.
#pragma once

namespace hollowmere {

// Starts the chain, unless it is running already.
void start_timer();

}  // namespace hollowmere
