// The checks on the game and its save. Each throws a Fault.
#pragma once

#include <bitset>
#include <optional>

#include "support/game_host.h"

namespace hollowmere::soak {

// No fatal error, failed statement or missing file, and no trace of a repair.
void checkNoComplaints(GameHost& host);

// The save holds a sound game, and the one that is on the screen.
void checkSave();

// The cells of an area that have been seen.
class Sight {
 public:
  void see(Pos cell);
  // True when this has seen every cell that `other` has.
  bool covers(const Sight& other) const { return (other.cells_ & ~cells_).none(); }
  bool operator==(const Sight&) const = default;

 private:
  static constexpr int kSide = 64;  // Wider and higher than any area.
  std::bitset<kSide * kSide> cells_;
};

// What was last seen of the game before it was killed. It may have got further since.
struct Testimony {
  int character = 0;  // Its mark; 0 when there is nothing to tell.
  bool alive = false;
  int logLength = 0;
  int scores = 0;
  // The area in play and what had been seen of it. While no area has been built since, the area
  // is the same one.
  AreaId area = kStartArea;
  int builds = 0;
  Sight seen;
};
// Nothing between two areas or before a game has been loaded.
std::optional<Testimony> testify();

// Launches on the save that a kill has left, and runs until the first screen is up. The save must
// be intact and agree with the testimony, and the launch must not take the error rebuild.
void launchAfterKill(GameHost& host, const Testimony& testimony);

}  // namespace hollowmere::soak
