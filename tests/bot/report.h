// What a batch of runs says about the game's balance, and whether that is the balance we want.
#pragma once

#include <string>
#include <vector>

#include "bot/run.h"

namespace hollowmere::bot {

// One line: who it was, and how it ended.
std::string describe(const Run& run);

// Wins by path, career and race, deaths and character level by depth, the worst killers, the
// balance targets, and every run that was stuck. Those count in none of the other figures.
std::string report(const std::vector<Run>& runs);

}  // namespace hollowmere::bot
