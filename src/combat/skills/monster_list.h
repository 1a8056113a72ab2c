// The kinds of monster that exist: the content tables `monsters` and `monster_skills`, read once.
// A kind without a row reads as an empty record. For the kind of a placed mob, see combatants.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/effects.h"
#include "shell/helpers/types.h"
#include "shell/store/combat_values.h"

namespace hollowmere {

struct MonsterSkill {
  SkillId skill;
  int chance = 0;
  std::string type;  // "heal", "buff", "debuff", "ranged", or "" for a plain ability.
  SkillId combo;     // Lined up for the monster's next turn.
};

struct Resistance {
  std::string type;
  int percent = 0;  // Negative for a weakness.
};

struct MonsterInfo : CombatValues {
  std::string monster_id;  // "" in the record of an unknown kind.
  std::string name;
  std::string file;
  int size = 0;
  std::string mob_type;
  std::string mob_group;
  std::string named;
  int leader = 0;
  std::vector<Resistance> resistance;
  Effects mob_effect;
  std::string treasure;
  int xp_bonus = 0;
  std::vector<MonsterSkill> skills;  // In stored order.
};

// In stored order. The records last as long as the application runs.
const std::vector<MonsterInfo>& allMonsters();
const MonsterInfo& monsterInfo(std::string_view monsterId);

}  // namespace hollowmere
