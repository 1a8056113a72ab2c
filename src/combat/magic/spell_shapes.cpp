#include "combat/magic/spell_shapes.h"

#include <algorithm>

#include "explore/direction.h"

namespace hollowmere {
namespace {

// The origin is given from the caster's cell, and the two outer ends from the target's.
struct ConeOffsets {
  Pos origin;
  Pos secondEnd;
  Pos thirdEnd;
};

// By where the target lies: north, level or south, and within each west, level or east.
constexpr ConeOffsets kCones[3][3] = {
    {{{-1, -1}, {0, 1}, {1, 0}}, {{0, -1}, {1, 0}, {-1, 0}}, {{1, -1}, {0, 1}, {-1, 0}}},
    {{{-1, 0}, {0, -1}, {0, 1}}, {{-1, 0}, {0, -1}, {0, 1}}, {{1, 0}, {0, -1}, {0, 1}}},
    {{{-1, 1}, {0, -1}, {1, 0}}, {{0, 1}, {1, 0}, {-1, 0}}, {{1, 1}, {0, -1}, {-1, 0}}},
};

}  // namespace

Cone coneBetween(Pos caster, Pos target) {
  const Pos aim = stepTowards(target - caster);
  const ConeOffsets& cone = kCones[aim.y + 1][aim.x + 1];
  return {.origin = caster + cone.origin,
          .ends = {target, target + cone.secondEnd, target + cone.thirdEnd}};
}

int shotCount(const Effect& shootEvery, int level) {
  return std::max(1 + levelSteps(level, shootEvery.p2), shootEvery.p3);
}

}  // namespace hollowmere
