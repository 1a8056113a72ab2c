/*
 * Draws the level one action at a time, working from the mark in game.walk. createDungeonArea
 * picks the action; simple ones step the mark forward and lay floor and side walls, while
 * junctions and side doors queue marks for the ways they open and end the run. Tests such as
 * CanTurn look at the cells ahead before the mark moves, and an action that lacks space falls back
 * to another. Sides are read from the mark's current facing, so walls and branches have to be
 * written before the facing changes.
 */
#include "world/generation/actions.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "world/generation/mark.h"
#include "world/generation/pieces.h"
#include "world/generation/rooms.h"
#include "world/generation/spots.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

// Left or right, for the actions that mirror each other.
struct Hand {
  Side side;
  // The cell that will lie beside the mark once it has stepped forward.
  Side diagonal;
  Side otherSide;
  Side otherDiagonal;
};

constexpr Hand kLeft{DirLeft, DirAheadLeft, DirRight, DirAheadRight};
constexpr Hand kRight{DirRight, DirAheadRight, DirLeft, DirAheadLeft};

Mark& mark() {
  return game.walk.mark;
}

Pos beside(Side side) {
  return MoveXY(mark().at, side(mark().facing));
}

bool isRockOrFloor(Pos at) {
  const std::string_view code = mapXY(at);
  return code == "X" || code == "F";
}

// Asked before the step. At (5,5) facing north, a left turn steps to (5,4) and leaves through
// (4,4), which is the ahead-left cell now.
bool CanTurn(const Hand& hand) {
  return isRockOrFloor(beside(hand.diagonal));
}

// Needs one cell more than a turn: the door takes the diagonal cell, and the cell beyond it must
// be usable too.
bool CanDoor(const Hand& hand) {
  return CanTurn(hand) && isRockOrFloor(MoveXY(beside(hand.diagonal), hand.side(mark().facing)));
}

bool CanDoorForward() {
  return isRockOrFloor(mark().ahead(2));
}

bool stairsAreMissing() {
  return !game.walk.qv_stairs_up || !game.walk.qv_stairs_down;
}

// After a blocked step the mark is still on its old cell, and the floor lands there only if that
// is unset rock.
void stepOntoFloor() {
  MarkForward();
  setMap("F");
}

// Queues marks on the mark's cell that face these ways.
void branch(std::initializer_list<Side> sides) {
  for (const Side side : sides) SetNewMark({mark().at, side(mark().facing)});
}

// Leaves only the cells behind the mark unwalled, since the corridor came from there.
void closeCorridor() {
  setMapWalls({DirAhead, DirLeft, DirRight, DirAheadLeft, DirAheadRight});
  endRun();
}

void GoForward() {
  stepOntoFloor();
  setMapWalls({DirLeft, DirRight});
  if (oneIn(25)) {
    getDungeonMob(mark().at);
  } else if (oneIn(200)) {
    getTrap(mark().at);
  }
}

void forceCorridor() {
  ForceMarkForward();
  forceFloor(mark().at);
  setMapWalls({DirLeft, DirRight});
}

// Opens the cell ahead, and a wall behind it too.
void breakThrough() {
  // The mark ends on the cell behind the wall, which keeps its content: the first step opens one
  // cell, the second opens the wall, the third only moves.
  forceCorridor();
  if (mapXY(mark().ahead()) != "W") return;
  forceCorridor();
  ForceMarkForward();
}

void turnTo(const Hand& hand) {
  stepOntoFloor();
  // Closes the outside of the bend while the old facing still holds. Turning left from north at
  // (5,4) walls (5,3), (6,4) and (6,3), and the mark then faces west.
  setMapWalls({DirAhead, hand.otherSide, hand.otherDiagonal});
  mark().facing = hand.side(mark().facing);
  if (!game.walk.MarkDeadend && oneIn(2)) DoubleForward();
}

// Without tryLeft the left side is not tested, so a blocked right side means going straight on.
void turnWherePossible(bool tryLeft) {
  if (tryLeft && CanTurn(kLeft)) {
    turnTo(kLeft);
  } else if (CanTurn(kRight)) {
    turnTo(kRight);
  } else {
    DoubleForward();
  }
}

void Turn() {
  turnWherePossible(/*tryLeft=*/oneIn(2));
}

void SpecialIntersection() {
  if (Random(4) > 1) {
    TIntersection();
  } else {
    FourWayIntersection();
  }
}

void Stairs() {
  if (!stairsAreMissing()) {
    DoubleForward();
    return;
  }
  WalkState& walk = game.walk;
  // Whichever kind is missing gets built, and a coin decides when both are. The code ends in the
  // facing's number, so stairs down facing east are "SD2".
  const bool up = walk.qv_stairs_down || (!walk.qv_stairs_up && chance(50));
  const std::string code = fmt::format("{}{}", up ? "SU" : "SD", static_cast<int>(mark().facing));
  MarkForward();
  setMap(code);
  // After a blocked step, stairs up find no rock to stand on and are still owed.
  if (mapXY(mark().at) == code) (up ? walk.qv_stairs_up : walk.qv_stairs_down) = true;
  closeCorridor();
}

// Stairs still owed take the place of a dead end. Otherwise the chances are 8 in 32 for a monster,
// 6 for a chest, 3 for a trap and 15 for nothing.
void DeadEnd() {
  if (stairsAreMissing()) {
    Stairs();
    return;
  }
  stepOntoFloor();
  if (oneIn(4)) {
    getDungeonMob(mark().at);
  } else if (oneIn(4)) {
    getChest(mark().at);
  } else if (oneIn(6)) {
    getTrap(mark().at);
  }
  closeCorridor();
}

void Room() {
  MakeRoom();
}

void DoorForward() {
  MarkForward();
  setMap("D");
  setMapWalls({DirLeft, DirRight});
  if (Random(10) > 1) {
    MakeRoom();
  } else {
    SpecialIntersection();
  }
}

void sideDoor(const Hand& hand) {
  stepOntoFloor();
  setMapWalls({hand.otherSide});
  setMapXY(beside(hand.side), "D");
  // Queued before the turn, so the corridor goes on straight past the door. The next step must be
  // forced because the door is no longer unset rock.
  branch({DirAhead});
  mark().facing = hand.side(mark().facing);
  ForceMarkForward();
  if (Random(10) < 10) {
    MakeRoom();
  } else {
    branch({DirAhead});
  }
  endRun();
}

void Door() {
  // Marks queued by a room stand on its door, so the door is already there and only the room
  // behind it is missing.
  if (mapXY(mark().at) == "D") {
    MakeRoom();
    return;
  }
  // One roll in five tries left, one right and three forward; a side without space passes to the
  // next test.
  const int roll = Random(5);
  if (roll == 1 && CanDoor(kLeft)) {
    sideDoor(kLeft);
  } else if (roll <= 2 && CanDoor(kRight)) {
    sideDoor(kRight);
  } else if (CanDoorForward()) {
    DoorForward();
  } else if (stairsAreMissing()) {
    Stairs();
  } else if (oneIn(2)) {
    TIntersection();
  } else {
    DeadEnd();
  }
}

constexpr int kPiecePercent = 7;

// The numbers are cumulative limits out of 100: Turn covers 43 to 60, which is 18 in 100.
constexpr RollBand<void (*)()> kActions[] = {
    {15, DoubleForward}, {40, GoForward},           {42, Stairs}, {60, Turn},
    {70, Door},          {80, SpecialIntersection}, {98, Room},   {100, DeadEnd},
};

}  // namespace

void createDungeonArea() {
  if (chance(kPiecePercent) && build9()) return;
  rollOn(kActions)();
}

void DoubleForward() {
  GoForward();
  if (!game.walk.MarkDeadend) {
    GoForward();
  } else if (oneIn(2)) {
    breakThrough();
  }
}

void TIntersection() {
  // Both arms need space. With only one free, the junction becomes a plain bend, left first.
  if (!CanTurn(kLeft) || !CanTurn(kRight)) {
    turnWherePossible(/*tryLeft=*/true);
    return;
  }
  stepOntoFloor();
  setMapWalls({DirAhead});
  branch({DirRight, DirLeft});
  endRun();
  if (oneIn(50)) {
    getDungeonMob(mark().at);
  } else if (oneIn(100)) {
    getTrap(mark().at);
  }
}

void FourWayIntersection() {
  if (!CanTurn(kLeft) || !CanTurn(kRight)) {
    turnWherePossible(/*tryLeft=*/true);
    return;
  }
  stepOntoFloor();
  if (oneIn(20)) {
    getTrap(mark().at);
  } else if (oneIn(100)) {
    getDungeonMob(mark().at);
  }
  // No walls are set here, because all three ways stay open for the queued marks.
  branch({DirRight, DirLeft, DirAhead});
  endRun();
}

}  // namespace hollowmere
