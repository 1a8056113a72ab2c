// The compass of level generation. Facings are the first four headings, and their numbers appear
// in cell codes and template files.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

enum class Heading { North = 1, East, South, West, NorthWest, NorthEast, SouthWest, SouthEast };

inline constexpr Heading kFacings[] = {Heading::North, Heading::East, Heading::South,
                                       Heading::West};

// The step for each heading, in their order.
inline constexpr Pos kHeadingSteps[] = {{0, -1},  {1, 0},  {0, 1},  {-1, 0},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The cell `distance` steps away, whether or not it lies on the grid.
constexpr Pos MoveXY(Pos from, Heading heading, int distance = 1) {
  if (heading < Heading::North || heading > Heading::SouthEast) return from;
  return from + kHeadingSteps[static_cast<int>(heading) - 1] * distance;
}

// How often a north-facing thing turns clockwise until it faces this way.
constexpr int quarterTurns(Heading facing) {
  return static_cast<int>(facing) - 1;
}
constexpr Heading turnedClockwise(Heading facing, int turns) {
  return static_cast<Heading>((quarterTurns(facing) + turns) % 4 + 1);
}

constexpr Heading DirAhead(Heading facing) {
  return facing;
}
constexpr Heading DirRight(Heading facing) {
  return turnedClockwise(facing, 1);
}
constexpr Heading DirBehind(Heading facing) {
  return turnedClockwise(facing, 2);
}
constexpr Heading DirLeft(Heading facing) {
  return turnedClockwise(facing, 3);
}
constexpr Heading DirAheadLeft(Heading facing) {
  using enum Heading;
  constexpr Heading kByFacing[] = {NorthWest, NorthEast, SouthEast, SouthWest};
  return kByFacing[quarterTurns(facing)];
}
constexpr Heading DirAheadRight(Heading facing) {
  return DirAheadLeft(DirRight(facing));
}
constexpr Heading DirBehindRight(Heading facing) {
  return DirAheadLeft(DirBehind(facing));
}
constexpr Heading DirBehindLeft(Heading facing) {
  return DirAheadLeft(DirLeft(facing));
}

}  // namespace hollowmere
