// Which abilities the bar offers: the skills that the character can use right now and, when a level
// is to be spent, the skills it could gain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class AbilityFrame {
  None,
  NewClass,     // Of a class without experience.
  CanImprove,   // Using it spends the new level on its class.
  NextOfClass,  // Comes with a later level of a class that the character holds.
};

struct AbilityEntry {
  SkillId skill;
  AbilityFrame frame = AbilityFrame::None;
};

// A character under the overall-level rules has a level to spend.
bool isLevelUpMode();

// Offers first, then the usable skills with the most used one first.
std::vector<AbilityEntry> listAbilities();

// The path of the skill's icon, or of a sword when that file is missing.
std::string abilityIcon(std::string_view skill);

}  // namespace hollowmere
