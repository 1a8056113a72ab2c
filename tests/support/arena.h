// A bare dungeon level on which a test sets its own scene: open floor, the player in the middle and
// nothing else. Call these once a game is running.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

inline constexpr int kArenaSize = 21;
inline constexpr Pos kArenaCentre{11, 11};

struct Arena {
  AreaId depth = 1;
  bool seen = true;
};

// Saves and draws the level, so that it also survives a relaunch.
void enterArena(const Arena& arena = {});

// Writes a cell string such as "W-1-0" or "D", saves it and redraws the map.
void setCell(Pos cell, std::string_view value);

// Places and draws a monster that has not noticed the player yet.
CombatantId placeMob(std::string_view monsterId, Pos cell);

}  // namespace hollowmere
