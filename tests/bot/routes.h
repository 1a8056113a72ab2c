// Route finding over the cells that the player has seen. Known traps and monsters make a cell
// dearer, not impassable: a step into a monster strikes it, and one into a chest opens it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere::bot {

struct Route {
  Pos firstStep;
  Pos goal;
  int cost = 0;
};

// What it costs to enter a cell, on top of the step.
struct Toll {
  Pos at;
  int cost = 0;
};
inline constexpr int kImpassable = 1'000'000;

// The cheapest way to a cell that `isGoal` accepts. It has at least one step, so the way to the
// player's own cell leads off it and back.
std::optional<Route> findRoute(const std::function<bool(Pos)>& isGoal,
                               const std::vector<Toll>& tolls);

// The cell borders on the fog.
bool isFrontier(Pos cell);

}  // namespace hollowmere::bot
