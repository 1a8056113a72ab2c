#include "world/generation/repairs.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/store/game_state.h"
#include "world/generation/heading.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr std::size_t kMaxChecks = 11;

// The open cells that a flood from `start` through open cells does not reach, in column order.
std::vector<Pos> unreachedFrom(Pos start, bool (*isOpen)(Pos)) {
  // A margin of one cell spares the flood a test of the bounds.
  const int stride = game.grid_maxY + 2;
  std::vector<char> grid(static_cast<std::size_t>(game.grid_maxX + 2) * stride);
  const auto waiting = [&, cells = grid.data()](Pos at) -> char& {
    return cells[at.x * stride + at.y];
  };

  std::vector<Pos> open = allCells();
  std::erase_if(open, [&](Pos at) { return !isOpen(at); });
  for (const Pos at : open) waiting(at) = 1;

  waiting(start) = 0;
  std::vector<Pos> frontier{start};
  while (!frontier.empty()) {
    const Pos from = frontier.back();
    frontier.pop_back();
    for (const Pos step : kHeadingSteps) {
      if (waiting(from + step) == 0) continue;
      waiting(from + step) = 0;
      frontier.push_back(from + step);
    }
  }
  std::erase_if(open, [&](Pos at) { return waiting(at) == 0; });
  return open;
}

bool isCarved(Pos at) {
  return !isRockOrWall(at);
}

bool isWalkable(Pos at) {
  return movableXY(at) || mapXY(at) == "D";
}

// The border counts as wall.
bool isWall(Pos at) {
  return mapXY(at, "W") == "W";
}

bool standsBetweenWalls(Pos at, Heading across) {
  return isWall(MoveXY(at, across)) && isWall(MoveXY(at, DirBehind(across)));
}

// The cell that this check asks to have repaired, if any is cut off. Each check aims at a later
// cell, so that one hopeless cell does not use up all the repairs.
std::optional<Pos> checkDng(std::size_t check) {
  const std::vector<Pos> unreached = unreachedFrom(getDngStartLoc(), isCarved);
  if (unreached.empty()) return std::nullopt;
  return unreached[std::min(check, unreached.size()) - 1];
}

void fixDungeon(Pos at) {
  for (const Heading way : {Heading::West, Heading::East, Heading::North, Heading::South}) {
    if (mapXY(MoveXY(at, way)) == "W" && !isWall(MoveXY(at, way, 2))) {
      putCell(MoveXY(at, way), {"F"});
      return;
    }
  }
}

}  // namespace

bool DungeonFix() {
  for (std::size_t check = 1; check <= kMaxChecks; ++check) {
    const std::optional<Pos> cutOff = checkDng(check);
    if (!cutOff) return true;
    fixDungeon(*cutOff);
  }
  return false;
}

bool isWalkableThroughout() {
  // The flood starts beside the centre, because nobody steps back onto blocked stairs.
  for (const Pos step : kHeadingSteps) {
    const Pos firstStep = getDngStartLoc() + step;
    if (isWalkable(firstStep)) return unreachedFrom(firstStep, isWalkable).empty();
  }
  return false;
}

void fixDungeonWalls() {
  for (const Pos at : allCells()) {
    if (mapXY(at) == "X") putCell(at, {"W", Block::Solid});
  }
}

void fixDungeonOddities() {
  for (const Pos at : allCells()) {
    if (mapXY(at) == "D" && !standsBetweenWalls(at, Heading::East) &&
        !standsBetweenWalls(at, Heading::North)) {
      putCell(at, {"F"});
    }
  }
}

void clearDungeonDoors() {
  for (const Pos at : allCells()) {
    const std::string_view code = mapXY(at);
    if (code == "D" || code == "OD") putCell(at, {"F"});
  }
}

}  // namespace hollowmere
