// The settings, which outlive characters: the player's switches, the launch counter, the banked
// fortune and a few markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hollowmere {

void ensureSettingsTable();

// -1 for a missing setting.
int getSetting(std::string_view name);
std::int64_t getSetting64(std::string_view name);
// "" for a missing setting.
std::string getSettingString(std::string_view name);

// Every write leaves exactly one row of that name.
void setSetting(std::string_view name, std::int64_t value);
void setSettingString(std::string_view name, std::string_view text);

}  // namespace hollowmere
