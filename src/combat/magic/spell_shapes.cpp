#include "combat/magic/spell_shapes.h"

#include <algorithm>

#include "explore/sight.h"

namespace hollowmere {
namespace {

// The origin is given from the caster's cell, and the two outer ends from the target's.
struct Cone {
  Pos origin;
  Pos secondEnd;
  Pos thirdEnd;
};

// By where the target lies: north, level or south, and within each west, level or east.
constexpr Cone kCones[3][3] = {
    {{{-1, -1}, {0, 1}, {1, 0}}, {{0, -1}, {1, 0}, {-1, 0}}, {{1, -1}, {0, 1}, {-1, 0}}},
    {{{-1, 0}, {0, -1}, {0, 1}}, {{-1, 0}, {0, -1}, {0, 1}}, {{1, 0}, {0, -1}, {0, 1}}},
    {{{-1, 1}, {0, -1}, {1, 0}}, {{0, 1}, {1, 0}, {-1, 0}}, {{1, 1}, {0, -1}, {-1, 0}}},
};

}  // namespace

std::vector<Pos> coneCells(Pos caster, Pos target) {
  const Pos aim = target - caster;
  const Cone& cone = kCones[std::clamp(aim.y, -1, 1) + 1][std::clamp(aim.x, -1, 1) + 1];
  std::vector<Pos> cells;
  for (const Pos end : {target, target + cone.secondEnd, target + cone.thirdEnd}) {
    const std::vector<Pos> line = getSpellLineOfSight(caster + cone.origin, end);
    cells.insert(cells.end(), line.begin(), line.end());
  }
  return cells;
}

int shotCount(const Effect& shootEvery, int level) {
  return std::max(1 + levelSteps(level, shootEvery.p2), shootEvery.p3);
}

}  // namespace hollowmere
