/*
 * Gives health back through healAndReport, which shows what healHP says was really healed, and
 * moves energy by way of the stats or regenStamina. The player's current energy is the `c_stamina`
 * stat and a mob's lies in its combatant record, so code that serves both has to branch, as
 * drainEnergy does.
 */
#include "combat/magic/restoration.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/vitals.h"
#include "combat/magic/pets.h"
#include "combat/skills/skill_list.h"
#include "screen/play/panel.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

constexpr int kSmallestPotion = 10;

// When healHP reports nothing healed, neither the number nor the status line appears, though the
// caller's cost stands.
void healAndReport(CombatantId target, int amount, int labelCellsAbove = 0) {
  const int healed = healHP(amount, target);
  if (healed <= 0) return;
  floatingText(std::to_string(healed), Colour::Green, target, 18, labelCellsAbove);
  status(target == kPlayer
             ? fmt::format("You are healed of {} damage.", healed)
             : fmt::format("The {} is healed of {} damage.", getMobName(target), healed),
         Colour::Green);
}

// Returns the energy that there was.
int drainEnergy(CombatantId target) {
  if (target == kPlayer) {
    const int energy = getStat("c_stamina");
    setStat("c_stamina", 0);
    return energy;
  }
  const int energy = combatant(target).c_stamina;
  setMobStamina(target, 0);
  return energy;
}

}  // namespace

void castHeal(CombatantId target, std::string_view skill, int level) {
  const SkillInfo& spell = skillInfo(skill);
  const int dice = 1 + levelSteps(level - 1, spell.effect["HEAL"].p2);
  int amount = 0;
  for (int die = 0; die < dice; ++die) amount += rollBetween(spell.min_damage, spell.max_damage);
  healAndReport(target, amount);
}

void useHealthPotion() {
  if (getStat("health_potions") < 1) {
    status("You do not have any health potions.");
    return;
  }
  raiseStat("health_potions", -1);
  // Dividing by 5.0 keeps the fraction for the rounding. Level 10 rolls 8 dice of 8 sides; level 1
  // gets 0.8, so one die, and the floor of 10 always beats it.
  const int dice = std::max(1, roundHalfUp(getPCLevel() * 4 / 5.0));
  healAndReport(kPlayer, std::max(kSmallestPotion, rollDice(dice, 8)), 2);
  setup_dungeon_panel();
}

void castRefresh(CombatantId target) {
  // The energy is gone before the healing is known: 20 energy buys 50 health, and none comes back
  // if less was needed.
  healAndReport(target, roundHalfUp(drainEnergy(target) * 2.5));
}

void castEnergyHeal() {
  setStat("c_stamina", getStamina());
}

void castMeditation() {
  setStat("c_stamina", std::min(getStat("c_stamina") + 3, getStamina()));
}

void mobEnergyHeal(CombatantId target) {
  regenStamina(percentOf(combatant(target).stamina, 40), target);
  status(fmt::format("The {} gathers energy...", getMobName(target)));
}

void castInfusion(CombatantId target) {
  regenStamina(6, target);
  damageWithType(target, 10, "NORESIST");
}

void castBloodPact(CombatantId target) {
  // Read once, before any damage. At 50 health blood is 12: the pet regains 24, the target takes
  // 12, or 18 from a Lich, and 6 energy returns. Below 4 health every share is zero.
  const int blood = getHP() / 4;
  if (hasPet()) healHP(2 * blood, petId());
  damageWithType(target, getStat("Lich") == 1 ? blood * 3 / 2 : blood, "DARK");
  regenStamina(blood / 2);
}

}  // namespace hollowmere
