// The small names that every corner of the game shares: ids, map positions, and the platform's
// everyday types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace platform {
class Database;
class Row;
class Value;
struct ButtonEvent;
}  // namespace platform

namespace hollowmere {

using platform::Align;
using platform::Box;
using platform::ButtonEvent;
using platform::Font;
using platform::Node;
using platform::Point;
using platform::Rgba;
using platform::Row;
using platform::Value;

// The player, or the id of a placed mob (a monster or the pet).
using CombatantId = int;
inline constexpr CombatantId kPlayer = 0;
inline constexpr CombatantId kNobody = -1;

// The key of a skill in the content database; "" is no skill. Parameters are string views.
using SkillId = std::string;

using ItemId = int;
inline constexpr ItemId kNoItem = 0;
inline constexpr ItemId kFist = 1;

// The hamlet, or the depth of a dungeon level.
using AreaId = int;
inline constexpr AreaId kStartArea = 0;

// A damage type, an effect or a stat, and the word that the player reads for it.
struct NamedKey {
  std::string_view key;
  std::string_view word;
};

// A cell of the map, counted from 1: x to the east and y to the south.
struct Pos {
  int x = 0;
  int y = 0;

  bool operator==(const Pos&) const = default;
  constexpr Pos operator+(Pos other) const { return {x + other.x, y + other.y}; }
  constexpr Pos operator-(Pos other) const { return {x - other.x, y - other.y}; }
  constexpr Pos operator*(int factor) const { return {x * factor, y * factor}; }
};

}  // namespace hollowmere
