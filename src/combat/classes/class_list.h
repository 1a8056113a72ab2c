// The classes that exist and the skills they teach, read once from the content database.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combat/classes/class_records.h"

namespace hollowmere {

// Ordered by name.
std::span<const ClassInfo> allClasses();
// An empty record for an unknown class.
const ClassInfo& classInfo(std::string_view name);
std::vector<std::string> getBaseClasses(std::string_view base);

// Both in stored order.
std::span<const ClassSkill> classSkills(std::string_view className);
std::span<const std::string> classesTeaching(std::string_view skill);
// What an offer of the class grants: its first-level skills that are not base skills.
std::vector<SkillId> offeredSkills(std::string_view className);

// The last class that lists the skill; "" when none does.
std::string getSkillClass(std::string_view skill);
// The same among the classes that exist.
std::string getAbilityClass(std::string_view skill);
bool isPCSkill(std::string_view skill);

}  // namespace hollowmere
