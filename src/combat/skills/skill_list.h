// The skills that exist: the content table `dng_skills`, read once, and the questions that combat
// asks of a skill. The empty id is a plain weapon strike; it, and any id without a row, reads as an
// empty record.
#pragma once

#include <string>
#include <string_view>

#include "combat/skills/effects.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// Every other stored value means a monster as well.
enum class SkillTarget { Monster = 0, Self = 1, Ground = 2 };

struct SkillInfo {
  SkillId id;
  std::string name;
  std::string skill_type;
  Effects effect;
  int stamina = 0;  // The energy it costs; a negative cost is a gain.
  int delay = 0;
  int range = 0;
  SkillTarget skill_target = SkillTarget::Monster;
  int required_wpn = 0;
  std::string damage_type;  // As stored; see damageTypeOf.
  int min_damage = 0;
  int max_damage = 0;
  std::string description;
  std::string icon;
  std::string animation;
  std::string cast_icon;
  std::string sound;
};

inline constexpr std::string_view kPhysical = "PHYSICAL";

// The record lasts as long as the application runs.
const SkillInfo& skillInfo(std::string_view skill);
const std::string& getSkillName(std::string_view skill);
// The skill's damage type, which is physical when it names none.
std::string_view damageTypeOf(std::string_view skill);

bool hasEffect(std::string_view name, std::string_view skill);
const Effect& explodeEffect(std::string_view name, std::string_view skill);
// The attacks that DOUBLE, TRIPLE and QUADRUPLE add to the first; the three add up.
int extraStrikes(std::string_view skill);

// The skill's type; "melee" for a plain strike.
std::string_view getSpellType(std::string_view skill);
// It is cast, not struck.
bool isSpell(std::string_view skill);
bool isMelee(std::string_view skill);
bool canResistSpell(std::string_view skill);
bool canDamageShield(std::string_view skill);
bool canDisrupt(std::string_view skill);

}  // namespace hollowmere
