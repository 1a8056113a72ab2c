/*
 * Reads the skill table on first use, keeps it in the game state, and answers questions about
 * single skills from it. The questions come in two sorts: some read a field or an effect of the
 * skill's record, others go through kindOf, which turns the skill's type into a row of yes-or-no
 * traits. Because an unknown id yields an empty record, callers need no check of their own before
 * asking.
 */
#include "combat/skills/skill_list.h"

#include <map>
#include <memory>

#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {

struct SkillList {
  std::map<SkillId, SkillInfo, std::less<>> byId;
};

namespace {

// What the type of a skill says about how combat treats it. Traits that a row does not name are
// false.
struct SkillKind {
  std::string_view type;
  bool spell = false;
  bool melee = false;
  bool resistible = false;
  bool meetsDamageShields = false;
  bool disruptable = false;
};

// Stands in for every type missing from the table below, so the plain strike, a skill of type
// "melee" and an unknown id are all treated as weapon blows.
constexpr SkillKind kStrike{.melee = true, .meetsDamageShields = true};
// Spell and melee do not exclude each other: "meleespell" is both, while "melee_magic" and
// "melee_prayer" are neither and can only be resisted. A new type that is not a weapon blow needs
// its own row here.
constexpr SkillKind kSkillKinds[] = {
    {.type = "magic", .spell = true, .resistible = true, .disruptable = true},
    {.type = "prayer", .spell = true, .resistible = true, .disruptable = true},
    {.type = "song", .spell = true, .resistible = true, .disruptable = true},
    {.type = "ranged", .spell = true},
    {.type = "meleespell", .spell = true, .melee = true, .meetsDamageShields = true},
    {.type = "itemmagic", .spell = true, .resistible = true},
    {.type = "stance", .spell = true},
    {.type = "melee_magic", .resistible = true},
    {.type = "melee_prayer", .resistible = true},
};

const SkillKind& kindOf(std::string_view skill) {
  const std::string_view type = getSpellType(skill);
  for (const SkillKind& kind : kSkillKinds) {
    if (kind.type == type) return kind;
  }
  return kStrike;
}

SkillInfo readSkill(const Row& row) {
  return {.id = row.text("id"),
          .name = row.text("name"),
          .skill_type = row.text("skill_type"),
          .effect = Effects(row.text("effect")),
          .stamina = row.integer("stamina"),
          .delay = row.integer("delay"),
          .range = row.integer("range"),
          .skill_target = static_cast<SkillTarget>(row.integer("skill_target")),
          .required_wpn = row.integer("required_wpn"),
          .damage_type = row.text("damage_type"),
          .min_damage = row.integer("min_damage"),
          .max_damage = row.integer("max_damage"),
          .description = row.text("description"),
          .icon = row.text("icon"),
          .animation = row.text("animation"),
          .cast_icon = row.text("cast_icon"),
          .sound = row.text("sound")};
}

const SkillList& skillList() {
  if (!game.skill_list) {
    SkillList list;
    for (const Row& row : contentDb().query("SELECT * FROM dng_skills")) {
      list.byId[row.text("id")] = readSkill(row);
    }
    // Stored only once it is complete, and const from then on, so the references handed out keep
    // pointing at unchanged records.
    game.skill_list = std::make_shared<const SkillList>(std::move(list));
  }
  return *game.skill_list;
}

const SkillInfo kNoSkill;

}  // namespace

const SkillInfo& skillInfo(std::string_view skill) {
  // The plain strike is answered without loading or searching the list.
  if (skill.empty()) return kNoSkill;
  const auto& skills = skillList().byId;
  const auto found = skills.find(skill);
  return found == skills.end() ? kNoSkill : found->second;
}

const std::string& getSkillName(std::string_view skill) {
  return skillInfo(skill).name;
}

std::string_view damageTypeOf(std::string_view skill) {
  const std::string_view type = skillInfo(skill).damage_type;
  return type.empty() ? kPhysical : type;
}

bool hasEffect(std::string_view name, std::string_view skill) {
  return skillInfo(skill).effect.has(name);
}

const Effect& explodeEffect(std::string_view name, std::string_view skill) {
  return skillInfo(skill).effect[name];
}

// A skill with both DOUBLE and TRIPLE gets 1 + 2 = 3 extra attacks, four in all.
int extraStrikes(std::string_view skill) {
  const Effects& effects = skillInfo(skill).effect;
  return (effects.has("DOUBLE") ? 1 : 0) + (effects.has("TRIPLE") ? 2 : 0) +
         (effects.has("QUADRUPLE") ? 3 : 0);
}

std::string_view getSpellType(std::string_view skill) {
  // The empty record would give "" as its type, so the plain strike is named here; an unknown id
  // does give "".
  if (skill.empty()) return "melee";
  return skillInfo(skill).skill_type;
}

bool isSpell(std::string_view skill) {
  return kindOf(skill).spell;
}

bool isMelee(std::string_view skill) {
  return kindOf(skill).melee;
}

bool canResistSpell(std::string_view skill) {
  return kindOf(skill).resistible;
}

bool canDamageShield(std::string_view skill) {
  return kindOf(skill).meetsDamageShields;
}

bool canDisrupt(std::string_view skill) {
  return kindOf(skill).disruptable;
}

}  // namespace hollowmere
