/*
 * Carries out what a hit sets off, in three stages: the target is afflicted, the attacker's
 * streaks and healing follow, and then the target's reflections and shields strike back. Effects
 * of the attacking skill and buffs on both sides decide which steps act. Some steps deal damage or
 * start another attack, so addDidHitEffects tests who is still alive between the stages. Damage
 * sent back at the attacker goes through backlash, which makes that test once more and writes the
 * log line.
 */
#include "combat/attack/on_hit.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/attack/attack.h"
#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/magic/spell_animations.h"
#include "combat/magic/summons.h"
#include "combat/skills/known_skills.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// The effect's chance, five points better for every level that the attacker has over the target.
bool overpowers(const Strike& strike, const Effect& effect) {
  // An absent effect fails without a roll. With a p2 of 20, a level 7 attacker has a chance of 30
  // against level 5, but only 5 against level 10.
  return effect && chance(effect.p2 + 5 * (getLevel(strike.attacker) - getLevel(strike.target)));
}

int onHitRounds(const Strike& strike, const Effect& effect) {
  return perLevelValue(effect, getAbilityLevel(strike.attacker, strike.skill));
}

// The chance is rolled only when the target has something queued that can be disrupted.
void disruptSpell(const Strike& strike) {
  const Effect& disrupt = strike.effect("DISRUPT");
  if (!disrupt || !canDisrupt(getQueuedAttack(strike.target))) return;
  if (!overpowers(strike, disrupt)) return;
  setQueuedSpell(strike.target, {});
  showMobSpellAttack(strike.target);
  status(strike.byPlayer() ? fmt::format("You disrupt the {}.", getMobName(strike.target))
                           : "You are disrupted.");
}

// Unlike the other debuffs here, this one is timed in segments and not in rounds. The buff is
// stored under the attacking skill's own id.
void daze(const Strike& strike) {
  if (!overpowers(strike, strike.effect("CHANCE_TO_DAZE"))) return;
  setBuffbySegment(strike.skill, 10 + Random(20), strike.target);
  status(strike.byPlayer() ? fmt::format("You daze the {}.", getMobName(strike.target))
                           : "You are dazed.");
}

void debuffTarget(const Strike& strike) {
  const Effect& debuff = strike.effect("ONHIT_DEBUFF");
  if (!debuff) return;
  // A positive p3 makes the duration grow with the attacker's level in the skill, with one round
  // as the minimum. Otherwise p2 is the fixed number of rounds.
  const int rounds = debuff.p3 > 0 ? std::max(onHitRounds(strike, debuff), 1) : debuff.p2;
  setBuff(strike.skill, rounds, strike.target);
  if (!strike.has("KNOCKDOWN")) return;
  // The delay is added to the attack time already set, not to the present moment, so a target
  // knocked down for 2 rounds loses two full rounds on top of its remaining wait. A target without
  // a row gets the debuff but no delay.
  if (const std::optional<CombatantRow> row = combatantRow(strike.target)) {
    setNextAttackTick(row->next_attack + rounds * kTicksPerRound, strike.target);
  }
}

// An attacker who already holds an ADVANTAGE buff gets one more point on that buff, even if a
// different skill gave it, so points gather in one place. The first hit stores 1 and the next
// makes it 2. takeAdvantage in the damage formula later spends them all at once.
void buffAttacker(const Strike& strike) {
  const Effect& buff = strike.effect("ONHIT_BUFF");
  if (!buff) return;
  const bool stacks = strike.has("ADVANTAGE");
  const SkillId advantage = stacks ? getBuffEffectPower("ADVANTAGE", strike.attacker) : "";
  if (advantage.empty()) {
    setBuff(strike.skill, onHitRounds(strike, buff), strike.attacker, stacks ? 1 : 0);
  } else {
    addBuffValue1(advantage, strike.attacker, 1);
  }
}

void castOnHit(const Strike& strike) {
  if (const Effect& cast = strike.effect("ONHIT_CASTSPELL")) {
    castSpellSound(cast.word(2));
    castSpellAnimation(strike.attacker, strike.target, cast.word(2));
    basicAttack(strike.attacker, strike.target, cast.word(2));
  }
  const Effect& castSelf = strike.effect("ONHIT_CASTSELF");
  // The attack started just above can have consequences of its own, so the attacker's life is
  // tested before the buff is cast.
  if (castSelf && isAlive(strike.attacker)) {
    castBuff(strike.attacker, strike.attacker, castSelf.word(2));
  }
}

// The debuffs come before castOnHit, so the extra attack meets a target that already bears them.
void afflictTarget(const Strike& strike) {
  disruptSpell(strike);
  daze(strike);
  debuffTarget(strike);
  if (strike.has("ROOT")) setBuff(strike.skill, Random(5) + 1, strike.target);
  buffAttacker(strike);
  castOnHit(strike);
  // This heals the one who was hit, by a roll whose limit rises with game.dng_power.
  if (strike.has("HEAL_MOB")) healHP(Random(game.dng_power + 5), strike.target, true);
  if (const Effect& rolling = strike.effect("ROLLING_DEBUFF")) {
    setRollingDebuff(strike.skill, strike.target, onHitRounds(strike, rolling));
  }
}

// The skill that holds the effect starts its streak afresh, and any other hit lengthens it.
void feedStreak(const Strike& strike, std::string_view effect, int gain) {
  constexpr int kRoundsPerHit = 3;
  // With a gain of 2, the skill that holds the effect sets the streak to 2, and two hits with
  // other skills bring it to 6. Using the holder again puts it back to 2.
  if (strike.has(effect)) {
    setBuff(strike.skill, kRoundsPerHit, strike.attacker, gain);
  } else if (const std::optional<Buff> streak = buffWithEffect(effect, strike.attacker)) {
    addBuffValue1(streak->skill, strike.attacker, gain, kRoundsPerHit);
  }
}

void feedStreaks(const Strike& strike) {
  feedStreak(strike, "ROLLING_ACCURACY", 1);
  feedStreak(strike, "ROLLING_DAMAGE", 2);
  // A combo is only fed here, not begun: without such a buff on the attacker nothing happens.
  if (const std::optional<Buff> combo = buffWithEffect("COMBO", strike.attacker)) {
    addBuffValue1(combo->skill, strike.attacker, 1);
  }
}

// The sources are tested independently, so one hit can heal through several of them.
// HEALPERHITBUFF rolls its own amount, while the others take a part of the damage dealt.
void nourishAttacker(const Strike& strike, int damage) {
  const CombatantId id = strike.attacker;
  if (const Effect& heal = buffEffect("HEALPERHITBUFF", id)) {
    healHP(rollEffect(heal, getAbilityLevel(id, strike.skill)), id, true);
  }
  if (hasBuffEffect("HARMONY", id)) healHP(shareOf(damage, 10), id, true);
  if (const Effect& drain = strike.effect("LIFEDRAIN")) {
    healHP(percentOf(damage, drain.p2), id, true);
  }
  if (hasSkill("darkpower", id)) healHP(percentOf(damage, 10), id, true);
  if (strike.has("DRAIN_ENERGY")) {
    // The attacker gains what spendStamina reports as taken, which need not be the whole damage.
    const int drained = spendStamina(damage, strike.target);
    if (drained > 0) regenStamina(drained, id);
  }
}

// The shadow adds a fifth of the damage as DARK, so 40 damage makes 8 before the target's
// resistance to that type. The player as target is told even of a shadow that did nothing, while
// otherwise a result of 0 stays out of the log.
void shadowStrike(const Strike& strike, int damage) {
  if (!hasBuffEffect("SHADOW", strike.attacker)) return;
  const int dealt = damageWithType(strike.target, shareOf(damage, 20), "DARK");
  if (strike.onPlayer()) {
    status(fmt::format("A shadow hits you for {} damage.", dealt), Colour::PaleGreen);
  } else if (dealt > 0) {
    status(fmt::format("Your shadow hits for {} damage.", dealt), Colour::PaleGreen);
  }
}

// Hurts the attacker. The log tells of it when the attacker is the player, and otherwise when there
// is a `credit` to put before the amount.
void backlash(const Strike& strike, int amount, std::string_view type, std::string_view credit) {
  // For a dead target damageWithType returns the amount unchanged, so without this test the log
  // would report damage that was never dealt.
  if (!isAlive(strike.attacker)) return;
  const int dealt = damageWithType(strike.attacker, amount, type);
  const std::string_view opening = strike.byPlayer() ? "You take" : credit;
  if (dealt > 0 && !opening.empty()) {
    status(fmt::format("{} {} damage.", opening, dealt), getDamageColor(type));
  }
}

// The type is that of the reflecting buff and not of the strike, so the attacker's resistance to
// the buff's type counts. A p2 of 20 sends back 6 of 30 damage.
void reflectDamage(const Strike& strike, int damage, std::string_view effect, bool asBolt) {
  const SkillId buff = getBuffEffectPower(effect, strike.target);
  if (buff.empty()) return;
  if (asBolt) animateSpellEffect(strike.target, strike.attacker, skillInfo(buff).cast_icon);
  backlash(strike, shareOf(damage, explodeEffect(effect, buff).p2), damageTypeOf(buff),
           "You reflect");
}

// A buff and a monster's innate shield are separate sources, and both can answer the same hit. The
// buff does at least 1 damage before resistance. The innate one rolls between p2 and p3, and is
// physical unless its fourth word names a type. An empty credit keeps backlash silent unless the
// player is the one hurt.
void triggerDamageShields(const Strike& strike) {
  if (const SkillId buff = getBuffEffectPower("DAMAGE_SHIELD", strike.target); !buff.empty()) {
    const int amount =
        rollEffect(explodeEffect("DAMAGE_SHIELD", buff), getBuffLevel(buff, strike.target));
    backlash(strike, std::max(amount, 1), damageTypeOf(buff),
             strike.onPlayer() ? fmt::format("Your {} does", getSkillName(buff)) : "");
  }
  if (const Effect& innate = getMobEffect(strike.target, "MOB_DAMAGE_SHIELD")) {
    const std::string_view type = innate.word(4).empty() ? kPhysical : innate.word(4);
    backlash(strike, rollBetween(innate.p2, innate.p3), type, "");
  }
}

void trySplit(CombatantId mob, int damage) {
  // After a victory the force of the blow decides, whatever the monster.
  constexpr RollBand<int> kChanceByDamage[] = {{49, 5}, {99, 10}, {100, 15}};
  const Effect& split = getMobEffect(mob, "ONHIT_CLONE");
  // A raised jelly keeps its kind's split, and the copy would be a foe of its master.
  if (!split || game.pc_is_dead || isPet(mob)) return;
  // While the difficulty stat is 0 the monster's own p2 is the chance. Above 0, a blow of 30 has a
  // chance of 5 and one of 75 has 10.
  if (chance(getStat("difficulty") > 0 ? bandOf(kChanceByDamage, damage) : split.p2)) cloneMob(mob);
}

}  // namespace

void addDidHitEffects(const Strike& strike, int damage) {
  if (isAlive(strike.target)) afflictTarget(strike);
  // The afflictions may have led to another attack, so both are checked before the attacker gains
  // anything.
  if (game.pc_is_dead || !isAlive(strike.attacker)) return;
  feedStreaks(strike);
  nourishAttacker(strike, damage);
  shadowStrike(strike, damage);

  // The shadow may have killed the target by now. Reflection of this kind works at any distance,
  // whereas the steps below need the two within a distance of 1.
  if (isAlive(strike.target)) reflectDamage(strike, damage, "RANGED_REFLECT", true);
  if (!isAlive(strike.target) || distanceBetween(strike.attacker, strike.target) > 1) return;
  reflectDamage(strike, damage, "REFLECT", false);
  if (canDamageShield(strike.skill)) triggerDamageShields(strike);
  trySplit(strike.target, damage);
}

}  // namespace hollowmere
