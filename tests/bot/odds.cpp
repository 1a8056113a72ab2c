/*
 * Computes averages from the combat records, skills and buffs as they stand at the moment of the
 * call. Attack damage is built from the mean hit, scaled by percentages for side effects and
 * resistance, capped by the monster's health and multiplied by the chance to hit. The same hit
 * formula serves a monster's blows on the player in threatOf(). Damage is per use, and ticksOf()
 * gives the time that a use takes, so the two must be combined to compare a slow attack with a
 * quick one.
 */
#include "bot/odds.h"

#include <algorithm>

#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/spell_shapes.h"
#include "shell/helpers/text.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

double mean(int low, int high) {
  return (low + high) / 2.0;
}

double meanOfRoll(const Effect& roll, int level) {
  return mean(roll.p2, roll.p3) + levelSteps(level, roll.p4);
}

// A negative percentage lowers the amount: 80 at -25 becomes 60.
double raisedBy(double amount, int percent) {
  return amount * (100 + percent) / 100;
}

// Armour and active defence are two separate hurdles, and only the best of block, parry and dodge
// counts. Bonus 4 against armour 6 and defence 5 gives 0.7 * 0.66, or about 0.46. The clamps keep
// hopeless and certain cases within bounds.
double chanceToHit(int bonus, int armor, const CombatRecord& target) {
  const double throughArmor = std::clamp((16 + bonus - armor) / 20.0, 0.05, 0.95);
  const int defence = std::max({target.block, target.parry, target.dodge});
  return throughArmor * std::clamp(0.7 + (bonus - defence) / 25.0, 0.3, 1.0);
}

double chanceToHit(const SkillInfo& skill, int level, const CombatRecord& target) {
  if (skill.effect.has("AUTOHIT") || skill.effect.has("PERFECT")) return 0.95;
  const CombatRecord& player = combatant(kPlayer);
  const int bonus = (isSpell(skill.id) ? player.spell_to_hit : player.to_hit) +
                    perLevelValue(skill.effect["ACCURACY"], level) -
                    perLevelValue(skill.effect["INACCURATE"], level);
  // Armour hinders physical damage only; other types still face block, parry and dodge.
  return chanceToHit(bonus, damageTypeOf(skill.id) == kPhysical ? target.armor : 0, target);
}

double damageOfHit(const SkillInfo& skill, int level, CombatantId target) {
  const Effects& effect = skill.effect;
  const CombatRecord& player = combatant(kPlayer);
  const double own = mean(skill.min_damage, skill.max_damage);
  const double weapon = mean(player.min_damage, player.max_damage);
  // A weapon attack adds its own range to the weapon's. Other skills use their own range alone, or
  // the weapon's when they have none, as the plain strike does.
  double damage = effect.has("WEAPON_ATTACK") ? own + weapon : (own > 0 ? own : weapon);
  damage *= 1 + levelSteps(level - 1, effect["DAMAGE_PER_LEVEL"].p2) +
            levelSteps(player.level - 1, effect["ITEM_PER_LEVEL"].p2);
  damage += perLevelBonus(level, effect["LVLBONUS"].p2, effect["LVLBONUS"].p3);
  damage = raisedBy(damage, effect["BONUSDAMAGE"].p2 - effect["MINUSDAMAGE"].p2);
  if (monsterOf(target).mob_type == "undead") damage = raisedBy(damage, effect["HOLY"].p2);
  return damage;
}

// Few fights last until a poison or a fire has run its course.
double lingeringDamage(const SkillInfo& skill, int level, CombatantId target) {
  constexpr int kRoundsThatCount = 2;
  const Effect& dot = skill.effect["DOT"];
  // A target that already suffers from this skill gains nothing from a second dose.
  return dot && !hasBuff(skill.id, target) ? kRoundsThatCount * meanOfRoll(dot, level) : 0;
}

// A monster that is stunned strikes less, and one that is held or slowed on its way strikes later:
// either is as good as killing it sooner.
int stunPercent(const Effects& effect, CombatantId target) {
  int percent = effect.has("KNOCKDOWN") ? 60 : effect["CHANCE_TO_DAZE"].p2;
  // An adjacent monster has no way left to go, so holding or slowing it earns nothing here.
  // Further off, a root adds 50, and a slowing of 30 adds 10.
  if (getDistanceToMob(target) > 1) {
    if (effect.has("ROOT") && !hasBuffEffect("ROOT", target)) {
      percent += 50;
    } else if (!hasBuffEffect("SPEED_DEBUFF", target)) {
      percent += effect["SPEED_DEBUFF"].p2 / 3;
    }
  }
  return percent;
}

}  // namespace

double expectedDamage(const SkillInfo& skill, CombatantId target) {
  const Effects& effect = skill.effect;
  if (effect.has("NODAMAGE") || effect.has("FEINT") || effect.has("CHARM")) return 0;
  if (isSpell(skill.id) && hasBuffEffect("REFLECT_SPELL", target)) return 0;
  // The plain strike has no id and so no ability level to look up.
  const int level = skill.id.empty() ? 1 : getAbilityLevel(kPlayer, skill.id);
  const Effect& volley = effect["SHOOT_EVERY"];
  const int hits = volley ? shotCount(volley, level) : 1 + extraStrikes(skill.id);
  // The lingering part is added once, however many hits there are.
  double damage = hits * damageOfHit(skill, level, target) + lingeringDamage(skill, level, target);
  damage = raisedBy(damage, stunPercent(effect, target) + effect["LIFEDRAIN"].p2 / 2);
  // Resistance above 100 counts as 100, or the damage would turn negative; a negative resistance
  // raises it.
  damage = raisedBy(damage, -std::min(getResistPercent(target, damageTypeOf(skill.id)), 100));
  const CombatRecord& monster = combatant(target);
  // Damage beyond the monster's health is mostly wasted: 50 against a monster with 20 left counts
  // as 25 before the chance to hit. The margin still favours a surer kill.
  return std::min(damage, 1.25 * monster.chp) * chanceToHit(skill, level, monster);
}

int ticksOf(const SkillInfo& skill) {
  if (isSpell(skill.id)) return std::max(skill.delay, 1);
  const Effect& speed = skill.effect["SPEED"];
  // With an attack delay of 8, a SPEED of 50 gives 4 ticks. The result is at least 1, so it can be
  // divided by.
  return std::max(combatant(kPlayer).attack_delay * (speed ? speed.p2 : 100) / 100, 1);
}

double expectedRelief(const SkillInfo& skill) {
  const Effects& effect = skill.effect;
  if (!isBuff(skill.id)) return 0;
  const int level = getAbilityLevel(kPlayer, skill.id);
  // HEAL and REFRESH are valued before the check for a running buff, so that check never sets them
  // to 0.
  if (const Effect& heal = effect["HEAL"]) {
    return mean(skill.min_damage, skill.max_damage) * (1 + levelSteps(level - 1, heal.p2));
  }
  if (effect.has("REFRESH")) return 2.5 * getStat("c_stamina");
  if (hasBuff(skill.id)) return 0;
  if (effect.has("SHIELD_ALL") || effect.has("SHIELD_PHYSICAL")) {
    return hasBuffEffect("SHIELD") ? 0 : perLevelValue(effect["SHIELD"], level);
  }
  const Effect& regeneration = effect["REGENERATION"];
  // At most 5 is taken from the buff's length, so a long regeneration is not valued for healing
  // that comes too late.
  return regeneration ? std::min(effect["BUFF"].p2, 5) * meanOfRoll(regeneration, level) : 0;
}

double threatOf(CombatantId monster) {
  constexpr double kWithItsSkills = 1.3;
  if (mobHasEffect(monster, "NOATTACK")) return 0;
  const CombatRecord& mob = combatant(monster);
  const CombatRecord& player = combatant(kPlayer);
  // A mean blow of 10 against a reduction of 20 percent leaves 8. At a chance of 0.5 and two blows
  // a round, the threat is 1.3 * 8 * 0.5 * 2 = 10.4.
  const double blow = raisedBy(mean(mob.min_damage, mob.max_damage), -player.armor_reduction);
  return kWithItsSkills * blow * chanceToHit(mob.to_hit, player.armor, player) * kTicksPerRound /
         std::max(mob.attack_delay, 1);
}

double meanOfDice(std::string_view dice) {
  const std::size_t letter = dice.find('d');
  if (letter == std::string_view::npos) return toInt(dice);
  // "2d4" is 2 * (1 + 4) / 2 = 5.
  return toInt(dice.substr(0, letter)) * mean(1, toInt(dice.substr(letter + 1)));
}

}  // namespace hollowmere::bot
