/*
 * Rolls the base damage of a hit, adds the bonuses one after another to a running total, has
 * reduceDamage take off what the target's protection stops, and scales the rest by pet power. The
 * bonus helpers return only what they add, and getAttackDamage does the adding, so their order
 * decides which percentages enlarge which points. Two steps also change the fight: fires are put
 * out on the target and an advantage is taken from the attacker. One hit should therefore be
 * computed once and its result kept.
 */
#include "combat/attack/damage_formula.h"

#include <algorithm>

#include "combat/attack/damage.h"
#include "combat/attack/weapon_effects.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

struct DamageRange {
  int low = 0;
  int high = 0;

  int roll() const { return rollBetween(low, high); }
};

DamageRange skillRange(const Strike& strike) {
  return {strike.info().min_damage, strike.info().max_damage};
}

int abilityLevel(const Strike& strike) {
  return getAbilityLevel(strike.attacker, strike.skill);
}

// The skill's own range is rolled once here, so dice thrown later from the returned range share
// that roll. A damage_bonus of 5 is halved and rounded to 3, which turns a bow of 2 to 8 into 5 to
// 11.
DamageRange bowRange(const Strike& strike) {
  const Item bow = itemInfo(getActiveRanged());
  int bonus = roundHalfUp(getStat("damage_bonus") / 2.0);
  if (strike.info().min_damage > 0) bonus += skillRange(strike).roll();
  return {bow.min_damage + bonus, bow.max_damage + bonus};
}

// A ranged attack by a monster falls through to its own minimum and maximum, as do weapon attacks.
// The range of a WEAPON_ATTACK skill is added later, by skillBonus.
DamageRange baseRange(const Strike& strike) {
  if (strike.has("RANGED")) {
    if (strike.byPlayer()) return bowRange(strike);
  } else if (!strike.has("WEAPON_ATTACK") && strike.info().min_damage > 0) {
    return skillRange(strike);
  }
  return {combatant(strike.attacker).min_damage, combatant(strike.attacker).max_damage};
}

// A blaze feeds on the fires that burn on its target, and puts them out.
int consumeFires(const Strike& strike) {
  if (!strike.has("BLAZE") || !hasBuffEffect("DOT", strike.target)) return 0;
  int fires = 0;
  for (const Buff& buff : buffsOf(strike.target)) {
    if (damageTypeOf(buff.skill) != "FIRE") continue;
    removeBuff(buff.skill, strike.target);
    ++fires;
  }
  return fires;
}

int rollBaseDamage(const Strike& strike) {
  DamageRange range = baseRange(strike);
  const int fires = consumeFires(strike);
  // The low end gains half the fires, rounded down, and the high end all of them: three fires turn
  // 4 to 10 into 5 to 13. This precedes the dice, so each die carries the gain.
  range = {range.low + fires / 2, range.high + fires};

  int dice = 1;
  if (const Effect& perLevel = strike.effect("DAMAGE_PER_LEVEL")) {
    dice += levelSteps(abilityLevel(strike) - 1, perLevel.p2);
  }
  dice += levelSteps(std::max(getStat("level") - 1, 0), strike.effect("ITEM_PER_LEVEL").p2);

  int damage = 0;
  // Each die is rolled by itself instead of one roll being multiplied.
  for (; dice > 0; --dice) damage += range.roll();
  return damage;
}

// CRITBONUS enlarges the bonus, not the damage: 20 damage gives 10, and a p2 of 30 makes that 13.
int criticalBonus(const Strike& strike, int roll, int damage) {
  if (roll < getCritMin(strike.attacker, strike.skill)) return 0;
  if (strike.onPlayer() && wearsEffect("NOCRIT")) return 0;
  const int bonus = percentOf(damage, 50);
  return bonus + percentOf(bonus, strike.effect("CRITBONUS").p2);
}

// It is added after the critical bonus, which therefore doesn't enlarge it.
int skillBonus(const Strike& strike) {
  int bonus = strike.has("WEAPON_ATTACK") ? skillRange(strike).roll() : 0;
  if (const Effect& perLevel = strike.effect("LVLBONUS")) {
    bonus += perLevelBonus(abilityLevel(strike), perLevel.p2, perLevel.p3);
  }
  return bonus;
}

// It grows with the level of the attacking skill, not with that of the buff.
int buffBonus(const Strike& strike, std::string_view name) {
  const Effect& effect = buffEffect(name, strike.attacker);
  return effect ? perLevelValue(effect, abilityLevel(strike)) : 0;
}

// Each point of MAGIC or PRAYER on the player's staff or holy symbol is worth 5 percent.
int focusBonus(const Strike& strike, int damage) {
  const std::string& type = strike.info().skill_type;
  if (!strike.byPlayer() || (type != "magic" && type != "prayer")) return 0;
  return percentOf(damage, 5 * getSpellcastWeaponEffect(type == "magic" ? "MAGIC" : "PRAYER"));
}

int percentBonus(const Effect& effect, int damage) {
  return effect ? shareOf(damage, effect.p2) : 0;
}

int holyBonus(const Strike& strike, int damage) {
  const int bonus = percentBonus(strike.effect("HOLY"), damage);
  const std::string& kind = monsterOf(strike.target).mob_type;
  if (kind == "demon") return roundHalfUp(bonus / 2.0);
  return kind == "undead" ? bonus : 0;
}

// Each point of value1 is worth 10 percent, but no less than one damage. With 3 points, 20 damage
// gains 6 and 5 damage gains 3.
int takeAdvantage(const Strike& strike, int damage) {
  if (!strike.has("TAKE_ADVANTAGE")) return 0;
  const std::optional<Buff> advantage = buffWithEffect("ADVANTAGE", strike.attacker);
  if (!advantage) return 0;
  removeBuff(advantage->skill, strike.attacker);
  return std::max(percentOf(damage, 10 * advantage->value1), advantage->value1);
}

// At a power of 150 a pet's 20 damage becomes 30, and 30 damage dealt to a pet becomes 20. The
// test for a positive power prevents a division by zero.
int applyPetPower(const Strike& strike, int damage) {
  const int power = getStat("pet_power");
  if (isPet(strike.attacker)) damage = percentOf(damage, power);
  if (isPet(strike.target) && power > 0) damage = roundHalfUp(damage * 100.0 / power);
  return damage;
}

}  // namespace

int getAttackDamage(const Strike& strike, int roll) {
  // Order matters: each percentage applies to everything before it.
  int damage = rollBaseDamage(strike);
  damage += criticalBonus(strike, roll, damage);
  damage += skillBonus(strike);
  damage += buffBonus(strike, "DAMAGEBUFF");
  if (strike.damageType() == kPhysical) {
    damage += buffBonus(strike, "WEAPONDAMAGEBUFF");
    // EXPOSE comes after both buffs, so it enlarges them too.
    damage += percentOf(damage, buffEffect("EXPOSE", strike.target).p2);
  }
  damage += buffStacks("ROLLING_DAMAGE", strike.attacker) + buffStacks("COMBO", strike.attacker);
  damage += focusBonus(strike, damage);
  damage += percentBonus(strike.effect("BONUSDAMAGE"), damage);
  damage -= percentOf(damage, strike.effect("MINUSDAMAGE").p2);
  damage += holyBonus(strike, damage);
  damage += percentBonus(buffEffect("BONUSDAMAGE_BUFF", strike.attacker), damage);
  damage += takeAdvantage(strike, damage);
  damage = applyPetPower(strike, reduceDamage(strike, damage));
  // The powerful are big, and it is they who take the extra damage.
  if (isMelee(strike.skill) && hasSkill("powerful", strike.target)) damage += shareOf(damage, 10);
  return damage;
}

// An EASYCRIT p2 of 2 and a SHARP weapon in the player's hand lower the limit from 20 to 17.
int getCritMin(CombatantId attacker, std::string_view skill) {
  const bool sharp = attacker == kPlayer && itemHasEffect(getActiveWeapon(skill), "SHARP");
  return 20 - explodeEffect("EASYCRIT", skill).p2 - (sharp ? 1 : 0);
}

}  // namespace hollowmere
