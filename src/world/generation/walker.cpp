/*
 * Carves one level by working through a list of marks that grows while it is read. runMap sets the
 * first mark and lays the opening piece; runMark then copies one queued mark at a time into
 * game.walk.mark, which the steps work from. A mark whose way is taken goes to meetObstacle, one
 * with rock ahead may be joined to what lies beyond, and otherwise random actions follow until
 * MarkDeadend is set or the action limit is reached.
 */
#include "world/generation/walker.h"

#include <fmt/format.h>

#include <string_view>

#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "world/generation/actions.h"
#include "world/generation/mark.h"
#include "world/generation/pieces.h"
#include "world/generation/rooms.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

constexpr int kMaxMarks = 999;
constexpr int kMaxActions = 1001;

// The start cell is closed at the back and the sides.
void StartingStairs(std::string_view cell) {
  setMap(cell);
  setMapWalls({DirBehind, DirLeft, DirRight, DirBehindLeft, DirBehindRight});
}

void BlockedStairs() {
  const int kind = Random(2);
  StartingStairs(fmt::format("SB{}-1-0", kind));
  game.walk.qv2_blocked_stairs = static_cast<Blockage>(kind);
}

void openWithStairs() {
  const Mark start = game.walk.mark;
  if (game.walk.build_stairs_up) {
    BlockedStairs();
  } else {
    StartingStairs(fmt::format("SU{}", static_cast<int>(start.facing)));
  }
  SetNewMark({start.ahead(), start.facing});

  const int opening = Random(5);
  if (opening <= 3 || game.current_area == 1) {
    game.walk.dng_room_start = true;
    MakeRoom();
  } else if (opening == 4) {
    TIntersection();
  } else {
    FourWayIntersection();
  }
}

// For a mark whose way is taken: a single wall ahead is broken, anything else closes the way.
void meetObstacle() {
  // Cells off the grid read as "W" here, so a wall with nothing but the edge behind it is not
  // broken.
  const Mark mark = game.walk.mark;
  if (mapXY(mark.ahead()) == "W" && mapXY(mark.ahead(2), "W") != "W") {
    setMapXY(mark.ahead(), oneIn(2) ? "F" : "D", /*force=*/true);
    ForceMarkForward();
    setMapWalls({DirLeft, DirRight});
  } else {
    setMapWalls({DirAheadLeft, DirAheadRight});
  }
  endRun();
}

// Joins the mark to what lies just ahead. True when that has ended its run.
bool checkForceConnection() {
  const Mark mark = game.walk.mark;
  const std::string_view second = mapXY(mark.ahead(2));
  if (second == "X") {
    const Pos third = mark.ahead(3);
    if (!isRockOrWall(third) || !isRockOrWall(MoveXY(third, DirLeft(mark.facing))) ||
        !isRockOrWall(MoveXY(third, DirRight(mark.facing)))) {
      MakeRoom(3);
    }
    return false;
  }
  const bool walled = second == "W";
  // With rolls of 1 to 10, a wall is joined in three cases of ten, other cells in seven.
  if (Random(10) > (walled ? 3 : 7)) return false;
  if (walled) forceFloor(mark.ahead(2));
  DoubleForward();
  endRun();
  return true;
}

}  // namespace

void runMap() {
  game.walk.mark = {getDngStartLoc(), static_cast<Heading>(Random(4))};
  if (oneIn(4)) {
    placeEntrancePiece();
  } else {
    openWithStairs();
  }
  while (game.walk.currentMark < TotalMarks()) runMark();
}

void runMark() {
  WalkState& walk = game.walk;
  // The count starts at 1, hence the index below. It also rises for marks past kMaxMarks, which
  // are skipped, so the loop in runMap still ends.
  ++walk.currentMark;
  if (walk.currentMark > TotalMarks() || walk.currentMark > kMaxMarks) return;
  walk.mark = walk.DungeonMarks[static_cast<std::size_t>(walk.currentMark) - 1];

  if (mapXY(walk.mark.ahead()) != "X") {
    meetObstacle();
  } else if (!checkForceConnection()) {
    // An earlier run may have left this set, which would end the loop before its first action.
    walk.MarkDeadend = false;
    for (int actions = 0; !walk.MarkDeadend && actions < kMaxActions; ++actions) {
      createDungeonArea();
    }
  }
}

}  // namespace hollowmere
