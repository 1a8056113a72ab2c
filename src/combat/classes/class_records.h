// The content tables `class` and `class_skills` as they are held in memory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

struct ClassSkill {
  SkillId skill;
  int level = 0;  // The class level that grants it.
};

struct ClassInfo {
  std::string name;
  // Its schools; a class of one school has no `alt`.
  std::string prime;
  std::string alt;
  std::string base;
  std::string requirements;
  std::string restrictions;

  // Gained with every level.
  int hp = 0;
  int stamina = 0;

  // Each adds a tenth of itself per level to the combat number of its name.
  double to_hit = 0;
  double spell_to_hit = 0;
  double block = 0;
  double parry = 0;
  double dodge = 0;
  double resist = 0;
};

struct ClassContent {
  std::vector<ClassInfo> classes;  // By name.
  // Both in the stored order of `class_skills`.
  std::map<std::string, std::vector<ClassSkill>, std::less<>> skillsByClass;
  std::map<SkillId, std::vector<std::string>, std::less<>> classesBySkill;
};

}  // namespace hollowmere
