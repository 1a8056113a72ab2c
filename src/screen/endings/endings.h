// The two ends of a game. Death is final and leaves only a fortune and a score; victory raises the
// difficulty and lets the character play on.
#pragma once

#include <string_view>

namespace hollowmere {

// Does nothing when the character's death has been recorded already.
void pcRIP();
// A dead character wins nothing.
void PCWin(std::string_view bossName);

}  // namespace hollowmere
