// Using a skill earns its class points, which `combat_xp` keeps from the start of one fight to the
// start of the next. Experience is shared among the classes by these points.
#pragma once

#include <cstdint>
#include <string_view>

namespace hollowmere {

// Drops the table and creates it empty, at the start of every fight.
void resetClassPoints();

void addCombatSkillValue(std::string_view skill, int points);
// One round's points for the buffs on the player and the afflictions on everyone else.
void addBuffDotValues();

void addXPtoClasses(std::int64_t amount);

}  // namespace hollowmere
