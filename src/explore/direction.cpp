/*
 * Translates between a direction, its button id and its step on the grid, by searching one table
 * for whichever of the three is given.
 */
#include "explore/direction.h"

#include <algorithm>
#include <iterator>

#include "shell/helpers/numbers.h"

namespace hollowmere {
namespace {

struct Way {
  Direction direction;
  std::string_view id;
  Pos step;
};

// Kept out of the table because it is the answer to every search that finds nothing.
constexpr Way kRest{Direction::Rest, "", {0, 0}};
// y grows downwards, so "up" is -1.
constexpr Way kWays[] = {
    {Direction::Up, "up", {0, -1}},
    {Direction::Down, "down", {0, 1}},
    {Direction::Left, "left", {-1, 0}},
    {Direction::Right, "right", {1, 0}},
    {Direction::UpRight, "up-right", {1, -1}},
    {Direction::UpLeft, "up-left", {-1, -1}},
    {Direction::DownRight, "down-right", {1, 1}},
    {Direction::DownLeft, "down-left", {-1, 1}},
};

// The member pointer picks the column to compare, so one search serves all three.
template <typename Field>
const Way& wayWith(Field Way::*field, const Field& value) {
  const Way* way = std::ranges::find(kWays, value, field);
  return way == std::end(kWays) ? kRest : *way;
}

}  // namespace

Pos stepOf(Direction direction) {
  return wayWith(&Way::direction, direction).step;
}

Direction directionOfStep(Pos step) {
  return wayWith(&Way::step, step).direction;
}

Pos stepTowards(Pos offset) {
  // An offset of (5, -2) becomes (1, -1), which is UpRight.
  return {sign(offset.x), sign(offset.y)};
}

std::string_view directionId(Direction direction) {
  return wayWith(&Way::direction, direction).id;
}

Direction directionFromId(std::string_view id) {
  return wayWith(&Way::id, id).direction;
}

}  // namespace hollowmere
