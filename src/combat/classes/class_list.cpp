/*
 * Reads the class tables once into `game.class_content` and answers lookups from there. The
 * queries all go through content(), which fills the cache on first use, so no caller has to load
 * anything beforehand. Spans and references to found records point into that cache and hold only
 * while it stays in place. An unknown class or skill gives an empty result, which callers can loop
 * over or compare without a check of their own.
 */
#include "combat/classes/class_list.h"

#include <algorithm>

#include "combat/skills/skill_list.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// Its empty name is how getAbilityClass() tells that a class has no record.
const ClassInfo kNoClass;

ClassInfo readClass(const Row& row) {
  return {
      .name = row.text("name"),
      .prime = row.text("prime"),
      .alt = row.text("alt"),
      .base = row.text("base"),
      .requirements = row.text("requirements"),
      .restrictions = row.text("restrictions"),
      .hp = row.integer("hp"),
      .stamina = row.integer("stamina"),
      .to_hit = row.number("to_hit"),
      .spell_to_hit = row.number("spell_to_hit"),
      .block = row.number("block"),
      .parry = row.number("parry"),
      .dodge = row.number("dodge"),
      .resist = row.number("resist"),
  };
}

// Fills both maps from the same rows, so that lookups by class and by skill agree. The `rowid`
// order decides which teacher stands last in `classesBySkill`, and with that what getSkillClass()
// and getAbilityClass() answer.
ClassContent readContent() {
  ClassContent read;
  for (const Row& row : contentDb().query("SELECT * FROM class ORDER BY name")) {
    read.classes.push_back(readClass(row));
  }
  for (const Row& row : contentDb().query("SELECT * FROM class_skills ORDER BY rowid")) {
    const std::string className = row.text("class");
    const SkillId skill = row.text("skill");
    read.skillsByClass[className].push_back({.skill = skill, .level = row.integer("level")});
    read.classesBySkill[skill].push_back(className);
  }
  return read;
}

const ClassContent& content() {
  if (!game.class_content) game.class_content = readContent();
  return *game.class_content;
}

}  // namespace

std::span<const ClassInfo> allClasses() {
  return content().classes;
}

const ClassInfo& classInfo(std::string_view name) {
  const std::span<const ClassInfo> classes = allClasses();
  const auto found = std::ranges::find(classes, name, &ClassInfo::name);
  return found == classes.end() ? kNoClass : *found;
}

std::vector<std::string> getBaseClasses(std::string_view base) {
  std::vector<std::string> names;
  for (const ClassInfo& info : allClasses()) {
    if (info.base == base) names.push_back(info.name);
  }
  return names;
}

std::span<const ClassSkill> classSkills(std::string_view className) {
  const auto found = content().skillsByClass.find(className);
  if (found == content().skillsByClass.end()) return {};
  return found->second;
}

std::span<const std::string> classesTeaching(std::string_view skill) {
  const auto found = content().classesBySkill.find(skill);
  if (found == content().classesBySkill.end()) return {};
  return found->second;
}

std::vector<SkillId> offeredSkills(std::string_view className) {
  std::vector<SkillId> skills;
  for (const ClassSkill& taught : classSkills(className)) {
    if (taught.level == 1 && skillInfo(taught.skill).skill_type != "base") {
      skills.push_back(taught.skill);
    }
  }
  return skills;
}

std::string getSkillClass(std::string_view skill) {
  const std::span<const std::string> teachers = classesTeaching(skill);
  return teachers.empty() ? "" : teachers.back();
}

// Differs from getSkillClass() when `class_skills` names a class that `class` lacks. If a skill's
// rows name A and then B, and only A has a record, this gives A and getSkillClass() gives B.
std::string getAbilityClass(std::string_view skill) {
  std::string last;
  for (const std::string& teacher : classesTeaching(skill)) {
    if (!classInfo(teacher).name.empty()) last = teacher;
  }
  return last;
}

bool isPCSkill(std::string_view skill) {
  return !classesTeaching(skill).empty();
}

}  // namespace hollowmere
