// The character's stats as they are held in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hollowmere {

struct Stat {
  std::int64_t value = 0;
  int mod = 0;
  std::string text;  // The value as a text.
};

// Lets a name be looked up without making a string of it.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

using StatTable = std::unordered_map<std::string, Stat, NameHash, std::equal_to<>>;

}  // namespace hollowmere
