// The checks on the game and its save. Each throws a Fault.
#pragma once

#include <optional>

#include "support/game_host.h"

namespace hollowmere::soak {

// No fatal error, failed statement or missing file, and no trace of a repair.
void checkNoComplaints(GameHost& host);

// The save holds a sound game, and the one that is on the screen.
void checkSave();

// What was last seen of the game before it was killed. It may have got further since.
struct Testimony {
  int character = 0;  // Its mark; 0 when there is nothing to tell.
  bool alive = false;
  int logLength = 0;
  int scores = 0;
};
// Nothing between two areas or before a game has been loaded.
std::optional<Testimony> testify();

// Launches on the save that a kill has left, and runs until the first screen is up. The save must
// be intact and agree with the testimony, and the launch must not take the error rebuild.
void launchAfterKill(GameHost& host, const Testimony& testimony);

}  // namespace hollowmere::soak
