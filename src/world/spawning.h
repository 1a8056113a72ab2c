// Which monsters a level gets: the band of monster levels for a dungeon power, and the drawing of
// single monsters, packs, themed groups and the final boss onto the spots that the walk left.
#pragma once

namespace hollowmere {

// The dungeon power stops rising here, and the final boss appears.
inline constexpr int kMaxDungeonPower = 50;

struct LevelBand {
  int min = 0;
  int max = 0;

  bool operator==(const LevelBand&) const = default;
  bool holds(int level) const { return level >= min && level <= max; }
};

LevelBand getMobRange(int power);

// Fills every queued monster spot and empties the queue.
void getDungeonMobs();

}  // namespace hollowmere
