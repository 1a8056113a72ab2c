#include "combat/fight/mob_abilities.h"

#include <algorithm>
#include <optional>

#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/skill_list.h"
#include "explore/sight.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/level_cache.h"

namespace hollowmere {
namespace {

using Choice = std::optional<MonsterSkill>;

// The pet casts its buffs on itself at its master's side: it calls up no foe of his, and it does
// not take itself away from him.
bool mayChoose(CombatantId mob, std::string_view skill) {
  return !isPet(mob) || !(callsUpFoe(skill) || movesItsTarget(skill));
}

// The mob's abilities of one type that it can pay for and that reach `range`, in stored order.
std::vector<MonsterSkill> candidates(CombatantId mob, std::string_view type, int range = 0) {
  std::vector<MonsterSkill> found;
  for (const MonsterSkill& ability : monsterOf(mob).skills) {
    const SkillInfo& skill = skillInfo(ability.skill);
    if (ability.type == type && !skill.id.empty() && skill.stamina <= combatant(mob).c_stamina &&
        skill.range >= range && mayChoose(mob, skill.id)) {
      found.push_back(ability);
    }
  }
  return found;
}

Choice takeFollowUp(CombatantId mob, int distance) {
  const std::optional<CombatantRow> row = combatantRow(mob);
  if (!row || row->combo.empty()) return std::nullopt;
  const SkillInfo& skill = skillInfo(row->combo);
  // A follow-up waits until the target is at least its range away.
  if (skill.stamina > combatant(mob).c_stamina || skill.range > distance ||
      !mayChoose(mob, row->combo)) {
    return std::nullopt;
  }
  setCombo(mob, "");
  return MonsterSkill{.skill = row->combo};
}

int healChance(CombatantId mob) {
  const int health = healthPercent(mob);
  if (health >= 50) return 0;
  return health < 20 ? 100 : 10 + (50 - health) * 3;
}

Choice pickHeal(CombatantId mob) {
  const std::vector<MonsterSkill> heals = candidates(mob, "heal");
  return heals.empty() ? Choice() : heals.back();
}

// Each has a chance of its own and the last success wins. These line up no follow-up.
Choice pickUncarried(CombatantId mob, std::string_view type) {
  Choice choice;
  for (const MonsterSkill& ability : candidates(mob, type)) {
    if (!hasBuff(ability.skill, mob) && chance(ability.chance)) {
      choice = MonsterSkill{.skill = ability.skill};
    }
  }
  return choice;
}

int totalChance(const std::vector<MonsterSkill>& abilities) {
  int total = 0;
  for (const MonsterSkill& ability : abilities) total += ability.chance;
  return total;
}

// The chances are weights on one die; a roll beyond their sum picks nothing.
Choice pickWeighted(const std::vector<MonsterSkill>& abilities, int die) {
  if (totalChance(abilities) <= 0) return std::nullopt;
  int roll = Random(die);
  for (const MonsterSkill& ability : abilities) {
    roll -= ability.chance;
    if (roll <= 0) return ability;
  }
  return std::nullopt;
}

Choice pickAttack(CombatantId mob, int distance) {
  if (distance <= 1) {
    const std::vector<MonsterSkill> plain = candidates(mob, "");
    return pickWeighted(plain, std::max(totalChance(plain), 100));
  }
  if (Choice ranged = pickWeighted(candidates(mob, "ranged", distance), 100)) return ranged;
  const std::vector<MonsterSkill> plain = candidates(mob, "", distance);
  return pickWeighted(plain, totalChance(plain));
}

}  // namespace

SkillId checkMobAbility(CombatantId mob, int distance, CombatantId target) {
  Choice choice = takeFollowUp(mob, distance);
  const bool wantsHealing = chance(healChance(mob));
  if (!choice && wantsHealing) choice = pickHeal(mob);
  if (!choice) choice = pickUncarried(mob, "buff");
  if (!choice) choice = pickUncarried(mob, "debuff");

  const bool inSight = distance <= 1 || checkLineOfSight(combatant(mob).pos, combatant(target).pos);
  if (!choice && inSight) choice = pickAttack(mob, distance);
  if (choice && !choice->combo.empty()) setCombo(mob, choice->combo);
  return choice && inSight ? choice->skill : "";
}

}  // namespace hollowmere
