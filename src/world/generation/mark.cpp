/*
 * Moves the walk's mark, writes cells around it and queues further marks, all on the shared state
 * in game.walk. A blocked step leaves the mark in place and sets MarkDeadend, which the actions
 * check before going on.
 */
#include "world/generation/mark.h"

#include "shell/store/game_state.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr int kMarksTakenInOrder = 50;

bool isWayToAnotherLevel(std::string_view code) {
  return code.starts_with("SU") || code.starts_with("SD") || code.starts_with("SB") ||
         code == "PORTAL";
}

}  // namespace

void MarkForward() {
  Mark& mark = game.walk.mark;
  if (mapXY(mark.ahead()) == "X") {
    mark.at = mark.ahead();
  } else {
    endRun();
  }
}

void ForceMarkForward() {
  Mark& mark = game.walk.mark;
  if (onGrid(mark.at)) {
    mark.at = mark.ahead();
  } else {
    endRun();
  }
}

void endRun() {
  game.walk.MarkDeadend = true;
}

void setMap(std::string_view value) {
  setMapXY(game.walk.mark.at, value);
}

void forceFloor(Pos at) {
  if (!isWayToAnotherLevel(mapXY(at))) putCell(at, {"F"});
}

void CreateWall(Pos from, Heading heading) {
  setMapXY(MoveXY(from, heading), "W-1");
}

void setMapWalls(std::initializer_list<Side> sides) {
  // The mark's own cell is not touched, only neighbours found from its facing.
  const Mark mark = game.walk.mark;
  for (const Side side : sides) CreateWall(mark.at, side(mark.facing));
}

void SetNewMark(Mark mark) {
  std::vector<Mark>& marks = game.walk.DungeonMarks;
  const int current = game.walk.currentMark;
  // Once currentMark passes 50, marks queued in a row go in at the same index, so the last one
  // queued is taken first.
  marks.insert(current > kMarksTakenInOrder ? marks.begin() + current : marks.end(), mark);
}

int TotalMarks() {
  return static_cast<int>(game.walk.DungeonMarks.size());
}

}  // namespace hollowmere
