/*
 * Changes health and energy and sets off what follows from it. The calls branch on kPlayer: the
 * player's values are stats, those of a mob lie in its CombatRecord. Healing and regeneration stop
 * at the maximum, and damage leads to PCDeath or mobDeath once the target is no longer alive.
 * kRegenerationStep is not an amount but a mark, which healPlayer and healMob replace by a share
 * of the maximum.
 */
#include "combat/fight/vitals.h"

#include <algorithm>

#include "combat/fight/combatants.h"
#include "combat/fight/death.h"
#include "combat/fight/labels.h"
#include "screen/abilities/ability_bar.h"
#include "screen/play/vitals.h"
#include "shell/helpers/numbers.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

// The player's current health or energy, without the equipment's modifier.
int stored(std::string_view stat) {
  // Healing adds to this value and stores the sum. Starting from the modified value instead would
  // write the equipment's modifier into the stat for good.
  return static_cast<int>(getRawStat(stat));
}

int healPlayer(int amount) {
  const int maximum = getHP();
  const int current = stored("c_hp");
  if (current >= maximum) return 0;
  // With a maximum of 60 one step heals 60 / 15 + 1 = 5. The mark has to be replaced before the
  // minimum below, which would take it for -1.
  if (amount == kRegenerationStep) amount = maximum / 15 + 1;
  const int healed = std::min(amount, maximum - current);
  setStat("c_hp", current + healed);
  return std::max(healed, 0);
}

int healMob(int amount, CombatantId id) {
  const CombatRecord& mob = combatant(id);
  if (mob.chp >= mob.hp) return 0;
  // A mob with 40 health gets 40 / 10 + 1 = 5.
  if (amount == kRegenerationStep) amount = mob.hp / 10 + 1;
  setMobHealth(id, std::min(mob.chp + amount, mob.hp));
  return amount;
}

void checkMobHealth(CombatantId mob) {
  if (!isAlive(mob)) mobDeath(mob);
}

}  // namespace

int healHP(int amount, CombatantId id, bool showLabel) {
  if (!isAlive(id)) return 0;
  const int healed = id == kPlayer ? healPlayer(amount) : healMob(amount, id);
  if (showLabel && healed > 0) floatingNumber(healed, Colour::Green, id);
  return healed;
}

void dealDamage(int damage, CombatantId target) {
  if (target != kPlayer) return damageMob(damage, target);
  if (game.pc_is_dead) return;
  PCGotHit();
  damagePC(damage);
}

void damagePC(int amount) {
  if (game.pc_is_dead) return;
  raiseStat("c_hp", -amount);
  // Death is judged by getStat and not by the raw value that was just lowered.
  if (getStat("c_hp") < 1) return PCDeath();
  refreshCharacterStats();
}

void damageMob(int amount, CombatantId mob) {
  // A dead character earns no more kills, and above all no victory.
  if (game.pc_is_dead || !isAlive(mob)) return;
  setMobHealth(mob, combatant(mob).chp - amount);
  checkMobHealth(mob);
}

int useStamina(int amount) {
  // A cost of 10 with 6 left spends 6 and returns 6, so a caller that needs the full price must
  // compare.
  const int spent = std::min(amount, stored("c_stamina"));
  raiseStat("c_stamina", -spent);
  refreshCharacterStats();
  return spent;
}

int useMobStamina(int amount, CombatantId id) {
  // While the flag is set the cost counts as paid in full, and the mob's record is not touched.
  if (game.mob_is_dead) return amount;
  const CombatRecord& mob = combatant(id);
  const int spent = std::min(amount, mob.c_stamina);
  // The cap matters for a negative amount: -5 at 8 of 10 would give 13 and is held at 10, while -5
  // is returned.
  setMobStamina(id, std::min(mob.c_stamina - spent, mob.stamina));
  return spent;
}

int spendStamina(int amount, CombatantId id) {
  return id == kPlayer ? useStamina(amount) : useMobStamina(amount, id);
}

void regenStamina(int amount, CombatantId id) {
  if (id != kPlayer) {
    const CombatRecord& mob = combatant(id);
    return setMobStamina(id, std::min(mob.c_stamina + amount, mob.stamina));
  }
  const int maximum = getStamina();
  const int current = stored("c_stamina");
  if (current >= maximum) return;
  setStat("c_stamina", std::min(current + amount, maximum));
  getAbilityButtons();
}

void regenStamina() {
  // With a maximum of 40 the player regains 3 in a fight and 5 outside it.
  regenStamina(1 + percentOf(getStamina(), game.combat > 0 ? 5 : 10));
}

}  // namespace hollowmere
