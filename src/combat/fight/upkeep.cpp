/*
 * Runs the upkeep of one round. RoundCheck takes game.combat both as the clock and as the sign of
 * a fight: above zero combatRound goes through the whole roster, at zero peacefulRound serves the
 * player and the pet. Both heal a combatant before its damage over time falls due, and both stop
 * when the player dies, after which RoundCheck skips the renewal of buffs and the refresh too.
 */
#include "combat/fight/upkeep.h"

#include <algorithm>

#include "combat/attack/attack.h"
#include "combat/attack/damage.h"
#include "combat/classes/class_list.h"
#include "combat/classes/class_points.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "items/equipment.h"
#include "screen/play/figure.h"
#include "screen/play/vitals.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

// In a fight the player catches a breath only this often.
constexpr int kTicksPerBreath = 50;

int playerRecovery() {
  // Level 5 gives 1, level 25 gives 3.
  return 1 + getStat("level") / 10;
}

// Gear of regeneration and of invigoration gives its amount of health or energy every round, as a
// lasting buff would.
void applyWornRegeneration() {
  if (const int health = wornAmount("REGEN"); health > 0) healHP(health, kPlayer, true);
  if (const int energy = wornAmount("STAMINA_REGEN"); energy > 0) regenStamina(energy);
}

void applyPeriodicals(CombatantId id) {
  if (hasSkill("regen", id)) healHP(1, id, true);
  for (const Buff& buff : buffsOf(id)) {
    if (const Effect& health = explodeEffect("REGENERATION", buff.skill)) {
      healHP(rollEffect(health, buff.level), id, true);
    }
    if (const Effect& energy = explodeEffect("STAMINA_REGEN", buff.skill)) {
      regenStamina(rollEffect(energy, buff.level), id);
    }
  }
  // An innate effect heals its fixed p2 each round, while the buffs above roll their amount by
  // level.
  if (const Effect& innate = getMobEffect(id, "REGENERATION")) healHP(innate.p2, id, true);
  if (id != kPlayer) return;
  // A troll heals 1 to 3 in a round without a step; the cap holds from level 30 on, where
  // playerRecovery would give 4. The flag still tells of this round's step, since RoundCheck
  // clears it last.
  if (!game.pc_just_moved && lower(getRace()) == "troll") {
    healHP(std::min(playerRecovery(), 3), id, true);
  }
  applyWornRegeneration();
}

void applyDots(CombatantId id) {
  for (const Buff& buff : buffsOf(id)) {
    const Effect& dot = explodeEffect("DOT", buff.skill);
    if (!dot) continue;
    // Once the fight is over, there is no monster left for the epitaph to name.
    if (id == kPlayer && game.combat == 0) game.noncombat_damage = getSkillName(buff.skill);
    damageWithType(id, rollEffect(dot, buff.level), damageTypeOf(buff.skill), true);
  }
}

CombatantId animatedSwordTarget(CombatantId owner) {
  // The player's sword picks at random among the monsters within one cell. A monster's sword needs
  // the player within one cell and then goes for the pet, if there is one, half of the time. A
  // pet's sword finds no target.
  if (owner == kPlayer) {
    std::vector<CombatantId> inReach = monstersInCombat();
    std::erase_if(inReach, [](CombatantId mob) { return getDistanceToMob(mob) > 1; });
    return inReach.empty() ? kNobody : pickOne(inReach);
  }
  if (isPet(owner) || getDistanceToMob(owner) > 1) return kNobody;
  return hasPet() && chance(50) ? petId() : kPlayer;
}

void applySpecials(CombatantId id) {
  // The effect's power is the id of the skill that the sword strikes with, and is empty when no
  // such buff is there.
  const SkillId sword = getBuffEffectPower("ANIMATED_SWORD", id);
  if (sword.empty()) return;
  const CombatantId target = animatedSwordTarget(id);
  if (target != kNobody) basicAttack(id, target, sword);
}

bool regenerates(CombatantId id) {
  // This holds back only the natural regeneration of a peaceful round; applyPeriodicals does not
  // ask it, so regenerating buffs and gear go on working beside a DOT.
  return game.noregen_xy.radius == 0 && !hasBuffEffect("DOT", id);
}

void regenPet() {
  healHP(kRegenerationStep, petId());
  regenStamina(1, petId());
}

void peacefulRound() {
  if (regenerates(kPlayer)) {
    healHP(kRegenerationStep, kPlayer);
    regenStamina();
  }
  if (hasPet() && regenerates(petId())) regenPet();
  // Asked before ageBuffs, which may end the effect; afterwards it would be too late to know that
  // the figure needs drawing anew.
  const bool wasFeigning = hasBuffEffect("FEIGN");
  ageBuffs(kTicksPerRound);
  for (const CombatantId id : {kPlayer, petId()}) {
    // Without a pet, petId() puts kNobody in the list.
    if (id == kNobody) continue;
    applyPeriodicals(id);
    applyDots(id);
    if (game.pc_is_dead) return;
  }
  if (wasFeigning) drawAdventurer();
}

void combatRound() {
  // True at ticks 50, 100, 150 and so on.
  const bool breather = game.combat % kTicksPerBreath == 0;
  // combatantIds returns a list of its own, so combatants who leave the fight during the round do
  // not disturb the loop. Those killed earlier in the round are still in it, hence the check for
  // life.
  for (const CombatantId id : combatantIds()) {
    if (!isAlive(id)) continue;
    if (breather && id == kPlayer) healHP(playerRecovery(), kPlayer);
    applyPeriodicals(id);
    applyDots(id);
    applySpecials(id);
    // The death of the player or a victory breaks off the round at once, and those further down
    // the list get no upkeep.
    if (game.pc_is_dead || isCelebrating()) return;
  }
  if (breather) regenStamina(1);
  if (CheckNearbyMobs()) refreshDungeonMobs();
}

// What the player has cast from a class skill lasts; what came from an item runs its course.
bool isRenewable(std::string_view skill) {
  return isPCSkill(skill) && hasSkill(skill);
}

void renewableBuffs() {
  const SkillId stealth = getBuffEffectPower("STEALTH");
  if (isRenewable(stealth)) setBuffDuration(stealth, 2, kPlayer);
  for (const Buff& buff : buffsOf(kPlayer)) {
    if (!isRenewable(buff.skill)) continue;
    const Effects& effects = skillInfo(buff.skill).effect;
    // A song or stance whose value2 has fallen to zero is not renewed, and is left to run out.
    if (buff.value2 > 0 && (effects.has("SONG") || effects.has("STANCE"))) {
      setBuffDuration(buff.skill, 2, kPlayer);
    }
    if (effects.has("LEVELBUFF")) setBuffDuration(buff.skill, 3, kPlayer);
  }
}

}  // namespace

void RoundCheck() {
  if (game.combat > 0) {
    combatRound();
  } else {
    peacefulRound();
  }
  if (game.pc_is_dead) return;
  renewableBuffs();
  // Asked again instead of remembered from above, because the round may have ended the fight.
  if (game.combat > 0) addBuffDotValues();
  refreshCharacterStats();
  game.pc_just_moved = false;
}

}  // namespace hollowmere
