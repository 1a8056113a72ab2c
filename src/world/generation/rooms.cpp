/*
 * Carves rooms ahead of the walk's mark and fills them. MakeRoom steps in, lays out a rectangle
 * that contains the entry cell, plans its doors and carves it cell by cell with walls around it;
 * each door that finds space queues a mark from which the walk continues. Contents and dressing
 * are then put on cells that carry the room's own code, so anything that stood there before is
 * left alone. The room number in game.walk must be raised first, since the code is made from it.
 */
#include "world/generation/rooms.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "world/fixtures.h"
#include "world/generation/mark.h"
#include "world/generation/spots.h"
#include "world/grid.h"
#include "world/objects.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

// Rows count from 0 at the mark's side, and columns from 0 at the left as the mark faces.
struct RoomPlan {
  // Unique to the room within a walk, for example "ROOM3", which is how getRoomSpaces tells its
  // cells from those of a neighbour.
  std::string code;
  Heading facing = Heading::North;
  Pos backLeft;
  int length = 0;
  int width = 0;

  // Rows run along the facing and columns to its right. Facing east from (10,5), row 2 and column
  // 1 is (12,6).
  Pos cell(int row, int column) const {
    return MoveXY(MoveXY(backLeft, facing, row), DirRight(facing), column);
  }
};

// The row of each side door and the column of the far one.
struct DoorPlan {
  // Empty means no door on that side.
  std::optional<int> left;
  std::optional<int> right;
  std::optional<int> far;
};

struct RoomContents {
  bool monster = false;
  bool chest = false;
  bool trap = false;
  bool shrine = false;  // A fountain or an altar.
};

// Cumulative limits out of 100: a monster alone covers 3 to 40, and 81 to 100 leaves the room
// empty.
constexpr RollBand<RoomContents> kRoomContents[] = {
    {2, {.shrine = true}},
    {40, {.monster = true}},
    {45, {.trap = true}},
    {50, {.chest = true}},
    {70, {.monster = true, .chest = true}},
    {75, {.chest = true, .trap = true}},
    {80, {.monster = true, .chest = true, .trap = true}},
    {100, {}},
};

// By the number of marks queued: the die for the number of doors. A young walk gets more of them.
constexpr RollBand<int> kDoorDice[] = {{3, 6}, {5, 8}, {6, 10}};
// The smaller the die, the more doors. On a die of 6 there is at least one door, and three come up
// once in 6; on a die of 10, rolls 7 to 10 give none.
constexpr RollBand<int> kDoorCounts[] = {{1, 3}, {3, 2}, {6, 1}, {10, 0}};

constexpr ObjectCode dng_room_dressing[] = {ObjectCode::Skull,   ObjectCode::Rocks,
                                            ObjectCode::Fire,    ObjectCode::Bones,
                                            ObjectCode::Boulder, ObjectCode::Table};

RoomPlan layOutRoom(int size) {
  const Mark mark = game.walk.mark;
  RoomPlan room{.code = fmt::format("ROOM{}", game.walk.dungeon_rooms), .facing = mark.facing};
  room.length = size > 0 ? size : Random(3) + 2;
  room.width = size > 0 ? size : Random(3) + 2;
  // Shifts the corner left by 0 to width - 1 cells, so the mark stays within the back row. In a
  // room 4 wide, a roll of 3 puts the entry in column 2.
  room.backLeft = MoveXY(mark.at, DirLeft(mark.facing), Random(room.width) - 1);
  return room;
}

int rollDoorCount() {
  // With at most one mark queued the roll is fixed at 1, which gives three doors and keeps the
  // walk from dying out at once.
  return bandOf(kDoorCounts, TotalMarks() <= 1 ? 1 : Random(bandOf(kDoorDice, TotalMarks())));
}

DoorPlan planDoors(const RoomPlan& room) {
  const auto row = [&] { return Random(room.length) - 1; };
  const auto column = [&] { return Random(room.width) - 1; };
  switch (rollDoorCount()) {
    case 3: return {.left = row(), .right = row(), .far = column()};
    case 2:
      // One in three, then half of the rest: the three pairs of sides are equally likely, as are
      // the single sides below.
      if (oneIn(3)) return {.left = row(), .right = row()};
      if (oneIn(2)) return {.left = row(), .far = column()};
      return {.right = row(), .far = column()};
    case 1:
      if (oneIn(3)) return {.left = row()};
      if (oneIn(2)) return {.right = row()};
      return {.far = column()};
    default: return {};
  }
}

// A wall that already stands there stays, but gets its mark all the same.
void CreateRoomDoor(Pos from, Heading heading) {
  const Mark door{MoveXY(from, heading), heading};
  const std::string_view beyond = mapXY(door.ahead());
  // A door needs something usable behind it. Where a wall, another door or an "E" cell lies
  // beyond, the side is walled instead.
  if (isRockOrWall(door.at) && beyond != "W" && beyond != "D" && beyond != "E") {
    setMapXY(door.at, "D");
    // The mark stands on the door and faces out, so its first step leads away from this room.
    SetNewMark(door);
  } else {
    CreateWall(from, heading);
  }
}

void carveCell(const RoomPlan& room, const DoorPlan& doors, int row, int column) {
  const Pos at = room.cell(row, column);
  const Heading facing = room.facing;
  const bool leftEdge = column == 0;
  const bool rightEdge = column == room.width - 1;
  const bool backEdge = row == 0;
  const bool farEdge = row == room.length - 1;

  // Lands on unset rock only, so a room that overlaps older cells comes out smaller than its plan.
  setMapXY(at, room.code);
  // Doors go before walls, because a wall written first would keep the "D" from landing. A side
  // without a door compares unequal to any row.
  if (leftEdge && doors.left == row) CreateRoomDoor(at, DirLeft(facing));
  if (rightEdge && doors.right == row) CreateRoomDoor(at, DirRight(facing));
  if (farEdge && doors.far == column) CreateRoomDoor(at, facing);

  if (leftEdge) CreateWall(at, DirLeft(facing));
  if (rightEdge) CreateWall(at, DirRight(facing));
  if (backEdge) CreateWall(at, DirBehind(facing));
  if (farEdge) CreateWall(at, facing);
  // Corner cells touch the room only diagonally, so the four side walls miss them. Left as rock,
  // they could be carved by a later corridor.
  if (backEdge && leftEdge) CreateWall(at, DirBehindLeft(facing));
  if (backEdge && rightEdge) CreateWall(at, DirBehindRight(facing));
  if (farEdge && leftEdge) CreateWall(at, DirAheadLeft(facing));
  if (farEdge && rightEdge) CreateWall(at, DirAheadRight(facing));
}

void carve(const RoomPlan& room, const DoorPlan& doors) {
  for (int row = 0; row < room.length; ++row) {
    for (int column = 0; column < room.width; ++column) carveCell(room, doors, row, column);
  }
}

// Looks at the four straight neighbours only; a door on a diagonal does not count.
bool nodoorsaround(Pos at) {
  return std::ranges::none_of(kFacings, [&](Heading way) { return mapXY(MoveXY(at, way)) == "D"; });
}

enum class Spaces { Any, AwayFromDoors };

// The cells that became the room's, in reading order. What was carved before it keeps its code.
std::vector<Pos> getRoomSpaces(const RoomPlan& room, Spaces wanted) {
  std::vector<Pos> spaces;
  for (int row = 0; row < room.length; ++row) {
    for (int column = 0; column < room.width; ++column) {
      const Pos at = room.cell(row, column);
      if (mapXY(at) == room.code && (wanted == Spaces::Any || nodoorsaround(at))) {
        spaces.push_back(at);
      }
    }
  }
  // Rows and columns turn with the room, so sorting by map position makes the order independent of
  // the facing.
  std::ranges::sort(spaces, {}, [](Pos at) { return std::pair(at.y, at.x); });
  return spaces;
}

// Empty when no cell suits, as in a room carved wholly over older cells; the callers then place
// nothing.
std::optional<Pos> pickSpace(const RoomPlan& room, Spaces wanted) {
  const std::vector<Pos> spaces = getRoomSpaces(room, wanted);
  if (spaces.empty()) return std::nullopt;
  return pickOne(spaces);
}

bool RoomCanHaveTrap(Pos at) {
  return !SpecialExists(at, SpecialType::Container);
}

bool RoomCanHaveDressing(Pos at) {
  return !SpecialExists(at);
}

void getRoomMob(const RoomPlan& room) {
  if (const std::optional<Pos> at = pickSpace(room, Spaces::Any)) getDungeonMob(*at);
}

void getRoomChest(const RoomPlan& room) {
  if (const std::optional<Pos> at = pickSpace(room, Spaces::AwayFromDoors)) getChest(*at);
}

void getRoomTrap(const RoomPlan& room) {
  const std::optional<Pos> at = pickSpace(room, Spaces::Any);
  // There is one pick and no second try: if it hits a container, the room goes without its trap.
  // getRoomSpecial works the same way.
  if (at && RoomCanHaveTrap(*at)) getTrap(*at, SpotKind::RoomTrap);
}

void getRoomSpecial(const RoomPlan& room) {
  const std::optional<Pos> at = pickSpace(room, Spaces::Any);
  if (at && RoomCanHaveTrap(*at)) getSpecialSquare(*at);
}

void getRoomDressing(const RoomPlan& room) {
  const std::optional<Pos> at = pickSpace(room, Spaces::AwayFromDoors);
  if (!at) return;
  const ObjectCode code = pickOne(dng_room_dressing);
  // Stricter than the test for traps: a special of any type keeps the dressing away.
  if (RoomCanHaveDressing(*at)) setDungeonObject(code, *at);
}

void furnish(const RoomPlan& room) {
  RoomContents contents = rollOn(kRoomContents);
  // The shrine band sets nothing else, so monster and chest are rolled here, each with an even
  // chance. One shrine room in four asks for both.
  if (contents.shrine) {
    contents.monster = oneIn(2);
    contents.chest = oneIn(2);
  }
  if (contents.monster) getRoomMob(room);
  if (contents.chest) getRoomChest(room);
  if (contents.trap) getRoomTrap(room);
  if (contents.shrine) getRoomSpecial(room);
}

void dress(const RoomPlan& room) {
  // One room in six is dressed, and one in ten of those gets a second try, which is one room in
  // 60.
  if (Random(6) != 5) return;
  getRoomDressing(room);
  if (Random(10) == 6) getRoomDressing(room);
}

// The first room of the walk, on area 1 or when dng_room_start is set, gets no monster, chest,
// trap or shrine, though it may be dressed.
bool isArrivalRoom() {
  return game.walk.dungeon_rooms == 1 && (game.current_area == 1 || game.walk.dng_room_start);
}

}  // namespace

void MakeRoom(int size) {
  ++game.walk.dungeon_rooms;
  // Moves from the door or corridor end onto the room's first cell, which layOutRoom takes as its
  // entry.
  MarkForward();
  const RoomPlan room = layOutRoom(size);
  carve(room, planDoors(room));
  if (!isArrivalRoom()) furnish(room);
  dress(room);
  endRun();
}

void CreateBossPortal(Pos at) {
  // Forced, because the cell may already hold something that an ordinary write would leave
  // standing.
  setMapXY(at, "PORTAL", /*force=*/true);
  setDungeonObject(ObjectCode::Portal, at, "A portal of swirling blue mists.");
}

}  // namespace hollowmere
