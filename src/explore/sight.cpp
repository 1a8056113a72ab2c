#include "explore/sight.h"

#include <algorithm>
#include <cstdlib>

#include "platform/system.h"
#include "shell/helpers/numbers.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr int kLongestRay = 100;

// Positions round half up, so a step of -0.5 would linger in the start's row or column where +0.5
// leaves it at once. It is lengthened to leave as well, at the price of long rays that miss.
double rayStep(int distance, int longAxis) {
  const double step = static_cast<double>(distance) / longAxis;
  return step == -0.5 ? -0.6 : step;
}

// Hands the ray's cells to `goOn` until that refuses one; true when it refused none.
bool followRay(Pos from, Pos to, const auto& goOn) {
  if (from == to) return true;
  const Pos span = to - from;
  const int longAxis = std::max(std::abs(span.x), std::abs(span.y));
  const Point step{rayStep(span.x, longAxis), rayStep(span.y, longAxis)};
  Point at{from.x, from.y};
  for (int length = 0; length < kLongestRay; ++length) {
    at = at + step;
    const Pos cell{roundHalfUp(at.x), roundHalfUp(at.y)};
    if (!goOn(cell)) return false;
    if (cell == to) break;
  }
  return true;
}

// The ray to a knight's move passes the diagonal neighbour; this is the way past the straight one.
bool seesKnightsMove(Pos from, Pos to) {
  const Pos span = to - from;
  if (std::abs(span.x * span.y) != 2) return false;
  return losXY(from + Pos{span.x / 2, span.y / 2}) && losXY(to);
}

}  // namespace

std::vector<Pos> getLineOfSight(Pos from, Pos to) {
  std::vector<Pos> path;
  followRay(from, to, [&path](Pos cell) {
    path.push_back(cell);
    return true;
  });
  return path;
}

std::vector<Pos> getSpellLineOfSight(Pos from, Pos to) {
  std::vector<Pos> path = getLineOfSight(from, to);
  if (path.size() == kLongestRay) platform::trace("count end");
  path.insert(path.begin(), from);
  return path;
}

bool checkLoSFog(Pos from, Pos to) {
  return followRay(from, to, [](Pos cell) { return losXY(cell); });
}

bool checkLineOfSight(Pos from, Pos to) {
  return checkLoSFog(from, to) || seesKnightsMove(from, to);
}

}  // namespace hollowmere
