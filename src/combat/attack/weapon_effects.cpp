/*
 * Deals the extra damage that a weapon adds to a blow that has landed. addWeaponEffectDamage runs
 * the enchantments first, then the life drain, then a damage buff on the attacker, and each source
 * of damage meets the target's resistance separately. Strengths come through
 * getCombatWeaponEffect, which reads the item for the player and the monster's own effects for
 * others. The spell bonus in the damage formula uses the same lookup through
 * getSpellcastWeaponEffect.
 */
#include "combat/attack/weapon_effects.h"

#include <algorithm>

#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/labels.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "items/item_effects.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/helpers/text.h"

namespace hollowmere {
namespace {

// The effect's name is kept apart from the damage type because they can differ: MAGICAL and POWER
// both deal MAGIC damage.
struct Enchantment {
  std::string_view name;
  std::string_view damageType;
  bool feedsWielder = false;
};

constexpr Enchantment kEnchantments[] = {
    {"FIRE", "FIRE"}, {"MAGICAL", "MAGIC"}, {"AIR", "AIR"},       {"COLD", "COLD"},
    {"DARK", "DARK"}, {"LIGHT", "LIGHT"},   {"POISON", "POISON"}, {"POWER", "MAGIC", true},
};

// Skills of these types get none of the weapon's extras, not even the weapon buff.
constexpr std::string_view kWeaponlessSkillTypes[] = {"magic", "prayer", "song", "stance",
                                                      "meleespell"};

// A plain number, or dice such as "2d4".
int getDiceResults(std::string_view value) {
  const std::size_t letter = value.find('d');
  if (letter == std::string_view::npos) return toInt(value);
  return rollDice(toInt(value.substr(0, letter)), toInt(value.substr(letter + 1)));
}

// The label shows even when there was nothing to heal.
void drainLife(CombatantId wielder, int amount) {
  floatingNumber(healHP(amount, wielder), Colour::Green, wielder);
}

void addEnchantmentDamage(const Strike& strike, ItemId weapon) {
  // The two percentages are added before they are applied: 20 and 10 turn a strength of 10 into
  // 13.
  const int bonus =
      buffEffect("BONUSDAMAGE_BUFF", strike.attacker).p2 + strike.effect("BONUSDAMAGE").p2;
  for (const Enchantment& enchantment : kEnchantments) {
    const int strength = getCombatWeaponEffect(strike.attacker, enchantment.name, weapon);
    if (strength <= 0) continue;
    const int amount = strength + percentOf(strength, bonus);
    damageWithType(strike.target, amount, enchantment.damageType);
    if (enchantment.feedsWielder) {
      // The wielder is healed by the amount before the target's resistance.
      drainLife(strike.attacker, amount);
      regenStamina(1, strike.attacker);
    }
  }
}

// The enchantments may already have killed the target, so its life is tested here.
void addWeaponBuffDamage(const Strike& strike) {
  const SkillId buff = getBuffEffectPower("WEAPON_DAMAGEADD", strike.attacker);
  if (buff.empty() || !isAlive(strike.target)) return;
  const int amount =
      rollEffect(explodeEffect("WEAPON_DAMAGEADD", buff), getAbilityLevel(strike.attacker, buff));
  damageWithType(strike.target, amount, damageTypeOf(buff));
}

}  // namespace

// Monsters need no item, since getCombatWeaponEffect ignores it for them.
ItemId weaponOf(const Strike& strike) {
  return strike.byPlayer() ? getActiveWeapon(strike.skill) : kNoItem;
}

int getCombatWeaponEffect(CombatantId id, std::string_view name, ItemId item) {
  if (id == kPlayer) return getDiceResults(itemEffectNumber(item, name));
  return getDiceResults(getMobEffect(id, name).word(2));
}

// A holy symbol takes precedence over the primary weapon, even when it lacks the effect asked for.
int getSpellcastWeaponEffect(std::string_view name) {
  const ItemId symbol = getPCHolySymbol();
  return getCombatWeaponEffect(kPlayer, name, symbol != kNoItem ? symbol : getPrimaryWeapon());
}

void addWeaponEffectDamage(const Strike& strike, int damage) {
  if (std::ranges::count(kWeaponlessSkillTypes, strike.info().skill_type) > 0) return;
  const ItemId weapon = weaponOf(strike);
  addEnchantmentDamage(strike, weapon);
  const int vampiric = getCombatWeaponEffect(strike.attacker, "VAMPIRIC", weapon);
  // This is a share of the blow itself, without the enchantment damage: a strength of 10 returns 3
  // from a blow of 30.
  if (vampiric > 0) drainLife(strike.attacker, shareOf(damage, vampiric));
  addWeaponBuffDamage(strike);
}

}  // namespace hollowmere
