// What one attempt at a level works with: the walker's mark, the marks still to be taken up, and
// the spots that get their monsters, chests and traps once the map is final.
#pragma once

#include <vector>

#include "shell/helpers/types.h"
#include "world/generation/heading.h"

namespace hollowmere {

struct Mark {
  Pos at;
  Heading facing = Heading::North;

  bool operator==(const Mark&) const = default;
  constexpr Pos ahead(int distance = 1) const { return MoveXY(at, facing, distance); }
};

enum class SpotKind { Chest = 1, CorridorTrap = 2, RoomTrap = 3 };

struct SpecialSpot {
  Pos at;
  SpotKind kind = SpotKind::Chest;

  bool operator==(const SpecialSpot&) const = default;
};

enum class Blockage { None = 0, Rocks = 1, Portcullis = 2 };

struct WalkState {
  Mark mark;
  std::vector<Mark> DungeonMarks;  // Marks that have been taken up stay in the list.
  int currentMark = 0;             // Counted from 1.
  bool MarkDeadend = false;        // The run of the current mark has ended.

  bool build_stairs_up = false;  // The level starts blocked and needs another way up.
  bool qv_stairs_up = false;
  bool qv_stairs_down = false;
  Blockage qv2_blocked_stairs = Blockage::None;

  bool dng_room_start = false;
  int dungeon_rooms = 0;

  std::vector<Pos> dng_mobs;
  std::vector<SpecialSpot> dng_specials;
};

}  // namespace hollowmere
