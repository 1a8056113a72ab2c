// The character's stats: named numbers and texts, each number with a modifier from the equipment.
// They are read from a copy in memory and written through to the save at once, so nothing else may
// touch the table `stats`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hollowmere {

// Fills the copy in memory from the save.
void loadStats();

// The value plus its modifier; 0 for a missing stat.
int getStat(std::string_view name);
// The same for gold, score and experience.
std::int64_t getStat64(std::string_view name);
// The value without its modifier.
std::int64_t getRawStat(std::string_view name);
// "" for a missing stat.
std::string getStatString(std::string_view name);

void setStat(std::string_view name, std::int64_t value);
void setStatString(std::string_view name, std::string_view text);
// Adds to the value; the modifier stays apart.
void raiseStat(std::string_view name, std::int64_t amount = 1);

// For the equipment. A stat that does not exist gets no modifier.
void clearStatMods();
void addStatMod(std::string_view name, int amount);

}  // namespace hollowmere
