/*
 * Keeps the player's skills as rows of the save table, and answers the same question for a monster
 * from the record of its kind. Learning goes through addSkill, also when setCharacterSkills hands
 * out what a class teaches, and the use count kept in each row later orders the usable skills. The
 * statements here all work on rows with mob_id 0, which are the player's. The choice of a casting
 * pose stands apart: it needs only the skill's type and class.
 */
#include "combat/skills/known_skills.h"

#include <algorithm>

#include "combat/classes/class_list.h"
#include "combat/fight/combatants.h"
#include "combat/skills/skill_list.h"
#include "screen/abilities/ability_bar.h"
#include "shell/helpers/queries.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

struct CastingPose {
  std::string_view skillType;
  std::string_view className;  // "" for any other class.
  std::string_view pose;
};

// The first matching row wins, so the row with an empty class must stay below the other rows of
// its type. A Paladin prayer stops at "Priest"; a prayer of a class not listed falls through to
// "Prayer".
constexpr CastingPose kCastingPoses[] = {
    {"magic", "Elementalist", "Elemancy"},
    {"magic", "Pyromancer", "Fire"},
    {"magic", "Icemancer", "Ice"},
    {"magic", "Sorcerer", "Sorcery"},
    {"magic", "Enchanter", "Enchanter"},
    {"magic", "Summoner", "Summoner"},
    {"magic", "Necromancer", "Necromancer"},
    {"magic", "", "Magic"},
    {"prayer", "Necromancer", "Necromancer"},
    {"prayer", "Druid", "Druid"},
    {"prayer", "Ranger", "Druid"},
    {"prayer", "Priest", "Priest"},
    {"prayer", "Paladin", "Priest"},
    {"prayer", "Dark Priest", "Dark Priest"},
    {"prayer", "Dark Knight", "Dark Priest"},
    {"prayer", "", "Prayer"},
    {"song", "", "Song"},
    {"ranged", "", "Ranged"},
    {"meleespell", "", "Meleespell"},
};

std::vector<SkillId> skillIds(std::string_view query) {
  std::vector<SkillId> skills;
  for (const Row& row : db().query(query)) skills.push_back(row.text("id"));
  return skills;
}

bool mobHasSkill(std::string_view skill, CombatantId mob) {
  // Above difficulty 0 every monster has these two, whatever its kind lists.
  if ((skill == "autodouble" || skill == "autoriposte") && getStat("difficulty") > 0) return true;
  return std::ranges::any_of(monsterOf(mob).skills,
                             [skill](const MonsterSkill& known) { return known.skill == skill; });
}

}  // namespace

void addSkill(std::string_view skill) {
  // Leaves the row of a known skill alone, and with it the use count.
  if (hasSkill(skill)) return;
  const SkillInfo& info = skillInfo(skill);
  db().exec("INSERT INTO skills (id, uses, mob_id, chance, skill_type) VALUES (?, 0, 0, 0, ?)",
            skill, info.skill_type);
  status("You learned a new skill: " + info.name);
}

void removeSkill(std::string_view skill) {
  db().exec("DELETE FROM skills WHERE id = ? AND mob_id = 0", skill);
}

void addSkillUse(std::string_view skill) {
  if (skill == kIdentifyAbility) return;
  db().exec("UPDATE skills SET uses = uses + 1 WHERE id = ? AND mob_id = 0", skill);
}

bool hasSkill(std::string_view skill, CombatantId id) {
  if (id != kPlayer) return mobHasSkill(skill, id);
  return !db().query("SELECT 1 FROM skills WHERE id = ? AND mob_id = 0", skill).empty();
}

void setCharacterSkills(std::string_view className, int level) {
  for (const ClassSkill& taught : classSkills(className)) {
    // The levels must be equal, so a caller that jumps over a level leaves the skills of that
    // level untaught.
    if (taught.level == level) addSkill(taught.skill);
  }
}

std::vector<SkillId> getUsableSkills() {
  // Skills used equally often are sorted by id, which keeps the list in a steady order.
  return skillIds(
      "SELECT id FROM skills WHERE mob_id = 0 AND skill_type != 'base' ORDER BY uses DESC, id");
}

std::vector<SkillId> getBaseSkills() {
  return skillIds("SELECT id FROM skills WHERE mob_id = 0 AND skill_type = 'base' ORDER BY rowid");
}

std::string_view getSpellAnimationType(std::string_view skill) {
  const std::string& type = skillInfo(skill).skill_type;
  const std::string className = getAbilityClass(skill);
  for (const CastingPose& row : kCastingPoses) {
    if (row.skillType == type && (row.className.empty() || row.className == className)) {
      return row.pose;
    }
  }
  // A type without a row, such as "stance", ends up here.
  return "";
}

}  // namespace hollowmere
