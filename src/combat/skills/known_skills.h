// Who has which skill. The player's skills are the rows of the save table `skills`, each with a
// count of its uses; a monster has the skills of its kind.
#pragma once

#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

// Announces the skill, unless the player has it already.
void addSkill(std::string_view skill);
void removeSkill(std::string_view skill);
void addSkillUse(std::string_view skill);
bool hasSkill(std::string_view skill, CombatantId id = kPlayer);
// Learns what the class teaches at exactly this class level.
void setCharacterSkills(std::string_view className, int level);

// The player's skills of any type but "base", the most used first.
std::vector<SkillId> getUsableSkills();
// The player's skills of the type "base", in the order they were learned.
std::vector<SkillId> getBaseSkills();

// The pose in which the player figure casts the skill; "" when it has none.
std::string_view getSpellAnimationType(std::string_view skill);

}  // namespace hollowmere
