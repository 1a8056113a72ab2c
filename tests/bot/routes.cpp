/*
 * Searches outward from the adventurer for the cheapest route to a cell that the caller's test
 * accepts, and tells whether a cell touches unseen ground. The search keeps partial routes in a
 * queue ordered by cost and then by age, takes the cheapest, tests its end, and offers that cell's
 * neighbours. The table of entry costs doubles as the record of cells already offered.
 */
#include "bot/routes.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "shell/store/game_state.h"
#include "world/grid.h"

namespace hollowmere::bot {
namespace {

constexpr Pos kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

struct Candidate {
  Route route;
  int order = 0;  // Breaks ties, so that every standard library finds the same route.

  bool operator>(const Candidate& other) const {
    return std::pair(route.cost, order) > std::pair(other.route.cost, other.order);
  }
};

// Cells count from 1 and run down a column first: with grid_maxY at 10, cell (2, 1) has index 10.
std::size_t indexOf(Pos cell) {
  return static_cast<std::size_t>((cell.x - 1) * game.grid_maxY + cell.y - 1);
}

bool isKnownToBeOpen(Pos cell) {
  return onGrid(cell) && isSeen(cell) && (movableXY(cell) || mapXY(cell) == "D");
}

}  // namespace

std::optional<Route> findRoute(const std::function<bool(Pos)>& isGoal,
                               const std::vector<Toll>& tolls) {
  // A cell costs the same from every side, so the first offer for it is the best.
  std::vector<int> entryCost(static_cast<std::size_t>(game.grid_maxX * game.grid_maxY), 1);
  for (const Toll& toll : tolls) {
    if (onGrid(toll.at)) entryCost[indexOf(toll.at)] += toll.cost;
  }
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
  int offers = 0;
  const auto offerNeighbours = [&](const Route& from) {
    for (const Pos step : kSteps) {
      const Pos cell = from.goal + step;
      if (!onGrid(cell) || entryCost[indexOf(cell)] >= kImpassable) continue;
      // The exchange bars the cell from later offers, even if it turns out closed. The
      // adventurer's own cell is not barred at the start, so a route may come back to it.
      const int cost = from.cost + std::exchange(entryCost[indexOf(cell)], kImpassable);
      if (!isKnownToBeOpen(cell)) continue;
      // A cost of 0 marks the start of the search, and there the cell itself is the first step.
      queue.push({{from.cost == 0 ? cell : from.firstStep, cell, cost}, ++offers});
    }
  };

  offerNeighbours({.goal = game.adventurer});
  while (!queue.empty()) {
    const Route route = queue.top().route;
    queue.pop();
    if (isGoal(route.goal)) return route;
    offerNeighbours(route);
  }
  return std::nullopt;
}

bool isFrontier(Pos cell) {
  return std::ranges::any_of(kSteps,
                             [&](Pos step) { return onGrid(cell + step) && !isSeen(cell + step); });
}

}  // namespace hollowmere::bot
