// The three facts of an attack, which every step of its resolution needs.
#pragma once

#include <string_view>

#include "combat/skills/skill_list.h"
#include "shell/helpers/types.h"

namespace hollowmere {

struct Strike {
  CombatantId attacker = kPlayer;
  CombatantId target = kPlayer;
  SkillId skill;  // "" for a plain weapon strike.

  const SkillInfo& info() const { return skillInfo(skill); }
  const Effect& effect(std::string_view name) const { return explodeEffect(name, skill); }
  bool has(std::string_view name) const { return hasEffect(name, skill); }
  std::string_view damageType() const { return damageTypeOf(skill); }
  bool byPlayer() const { return attacker == kPlayer; }
  bool onPlayer() const { return target == kPlayer; }
};

}  // namespace hollowmere
