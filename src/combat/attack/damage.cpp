/*
 * Works out how much of an attack's damage reaches its target. reduceDamage takes a strike through
 * resistance to its type, then magic shields, then armour, each working on what the one before has
 * left. damageWithType serves typed damage that has no strike behind it: it applies the resistance
 * step alone, then shows and deals the result itself. The player's resistance is summed up from
 * buffs, items, race and skills, while a monster's comes from the entries in its record.
 */
#include "combat/attack/damage.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/attack/weapon_effects.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/labels.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/abilities/effect_phrases.h"
#include "screen/play/figure.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/text.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// The defaults serve a type that the table does not list: red, with armour counting in full.
// ELECTRICITY takes only its colour from them, since armorFactor() treats it apart.
struct DamageType {
  std::string_view name;
  Colour colour = Colour::Red;
  int armorFactor = 100;  // The percentage of the target's armour reduction that counts.
};

constexpr DamageType kDamageTypes[] = {
    {"FIRE", Colour::Orange, 50},      {"AIR", Colour::White, 100},
    {"COLD", Colour::Blue, 100},       {"LIGHT", Colour::Yellow, 50},
    {"DARK", Colour::Magenta, 25},     {"MAGIC", Colour::DarkBlue, 50},
    {"POISON", Colour::DarkGreen, 25}, {"MIND", Colour::Mint, 0},
    {"NORESIST", Colour::Cyan, 100},
};

struct RacialWeakness {
  std::string_view race;
  std::string_view type;
  // Percentage points taken off the player's resistance, not a factor on the damage.
  int percent;
};

constexpr RacialWeakness kRacialWeaknesses[] = {
    {"vampire", "FIRE", 50},   {"vampire", "LIGHT", 50}, {"draconian", "COLD", 25},
    {"minotaur", "MAGIC", 25}, {"troll", "FIRE", 33},
};

DamageType damageType(std::string_view name) {
  const auto* const found = std::ranges::find(kDamageTypes, name, &DamageType::name);
  return found == std::end(kDamageTypes) ? DamageType{} : *found;
}

int playerWeakness(std::string_view type) {
  const std::string race = lower(getRace());
  for (const RacialWeakness& weakness : kRacialWeaknesses) {
    if (weakness.race == race && weakness.type == type) return weakness.percent;
  }
  // A vampire's own entry for LIGHT is found first, so the Lich stat does not add a second 50.
  return type == "LIGHT" && getStat("Lich") > 0 ? 50 : 0;
}

// The percentage of a RESIST_BUFF or RESIST_DEBUFF, when it covers the type.
int percentAgainst(const Effect& effect, std::string_view type) {
  return effect.word(2) == type || effect.word(2) == "ALL" ? effect.p3 : 0;
}

// The percentages of the combatant's entries for the type. The player always has exactly one.
std::vector<int> getResistance(CombatantId id, std::string_view type) {
  if (id == kPlayer) return {getPCResistance(type)};
  // Duplicates are kept, and modifyDamageByType() applies them one after another.
  std::vector<int> percentages;
  for (const Resistance& entry : monsterOf(id).resistance) {
    if (entry.type == type) percentages.push_back(entry.percent);
  }
  return percentages;
}

int adjustResistance(int percent, CombatantId target, std::string_view type, ItemId weapon) {
  // A debuff scales the resistance instead of being subtracted from it: 40 percent under a debuff
  // of 25 becomes 30.
  percent = percentOf(percent, 100 - percentAgainst(buffEffect("RESIST_DEBUFF", target), type));
  if (type == kPhysical && weapon != kNoItem) {
    const int enchantment = getCombatWeaponEffect(kPlayer, "MAGICWEAPON", weapon);
    // An enchantment of 2 takes 40 points off, so 50 percent becomes 10. The floor of 0 keeps the
    // weapon from turning a resistance into a weakness.
    if (enchantment > 0) percent = std::max(percent - 20 * enchantment, 0);
  }
  const std::string& kind = monsterOf(target).mob_type;
  // Points added after the scaling, so a debuff does not shrink them.
  if (type == "LIGHT" && (kind == "humanoid" || kind == "beast")) percent += 20;
  return percent;
}

// `weapon` is the player's, when it is the player who attacks.
int modifyDamageByType(CombatantId target, int damage, std::string_view type,
                       ItemId weapon = kNoItem) {
  // Two entries of 50 leave 25 of 100 damage, not 0. Without an entry the loop does not run, and
  // the adjustments for debuff, weapon and kind do not apply.
  for (const int listed : getResistance(target, type)) {
    const int percent = adjustResistance(listed, target, type, weapon);
    damage -= percentOf(damage, percent);
    // Anything short of full resistance lets at least 1 point through, even where rounding would
    // leave 0.
    if (percent < 100) damage = std::max(damage, 1);
  }
  // Each stack adds 10 percent of what the resistances have left: 3 stacks turn 50 into 65.
  return damage + percentOf(damage, 10 * buffStacks(fmt::format("RD_{}", type), target));
}

// An enveloping attack spends itself on the shield, at a multiple of its strength.
int breakThroughShield(const Strike& strike, int damage) {
  const Effect& envelope = strike.effect("ENVELOPE");
  if (!envelope) return damage;
  // The effect's multiple may be 0, and the result is divided by it below.
  const int factor = std::max(envelope.p2, 1);
  const SkillId shield = getBuffEffectPower("SHIELD", strike.target);
  // With a factor of 3, 20 damage strikes the shield as 60. If the shield takes 45 of it, the 15
  // left over become 5 again for the target.
  const int left = damage * factor - damageMagicShield(shield, strike.target, damage * factor);
  return roundHalfUp(static_cast<double>(left) / factor);
}

int blockedByShield(const Strike& strike, int damage) {
  std::string name = fmt::format("SHIELD_{}", strike.damageType());
  // A shield against the damage's own type goes first. SHIELD_ALL is consulted only without one,
  // so the two do not add up.
  if (!hasBuffEffect(name, strike.target)) name = "SHIELD_ALL";
  const SkillId shield = getBuffEffectPower(name, strike.target);
  if (shield.empty()) return 0;
  // The shield is offered only its percentage of the damage: at 50 percent, 20 of 40. It may take
  // less than that, and the caller subtracts what it really took.
  const int offered = percentOf(damage, explodeEffect(name, shield).p2);
  const int blocked = damageMagicShield(shield, strike.target, offered);
  if (blocked > 0) status(fmt::format("{} damage blocked by magic shield.", blocked), Colour::Blue);
  return blocked;
}

// Metal conducts: the heavier the player's armour, the less it helps against electricity.
int armorFactor(std::string_view type, CombatantId target) {
  if (type != "ELECTRICITY") return damageType(type).armorFactor;
  // A monster's armour does not count against electricity at all.
  if (target != kPlayer) return 0;
  const ArmorClass worn = getPCArmorType();
  if (worn == ArmorClass::Cloth) return 100;
  return worn == ArmorClass::Leather ? 50 : 0;
}

std::string_view weaponResistToken(const Strike& strike, ItemId weapon) {
  // A physical ranged strike counts as piercing, whatever kind of weapon is held.
  if (strike.has("RANGED") && strike.damageType() == kPhysical) return "PIERCING_RESIST";
  switch (getWeaponType(weapon)) {
    case WeaponType::Slashing: return "SLASHING_RESIST";
    case WeaponType::Piercing: return "PIERCING_RESIST";
    case WeaponType::Crushing:
    case WeaponType::Staff:
    case WeaponType::HandToHand: return "CRUSHING_RESIST";
    default: return "";
  }
}

int reduceByArmor(const Strike& strike, int damage, ItemId weapon) {
  int reduction = percentOf(combatant(strike.target).armor_reduction,
                            armorFactor(strike.damageType(), strike.target));
  if (reduction <= 0) return damage;
  // The two effects shrink the reduction in turn, not the damage: 40 percent with a MINUSARMOR of
  // 50 becomes 20, and a PIERCING of 25 makes that 15, so 100 damage ends as 85.
  reduction -= percentOf(reduction, strike.effect("MINUSARMOR").p2);
  const int piercing = getCombatWeaponEffect(strike.attacker, "PIERCING", weapon);
  if (piercing > 0) reduction -= percentOf(reduction, piercing);
  if (reduction > 0) damage -= percentOf(damage, reduction);
  if (!strike.byPlayer()) return damage;
  // Works on what the armour has left: a resistance of 20 percent turns 85 into 68.
  return damage -
         percentOf(damage, getMobEffect(strike.target, weaponResistToken(strike, weapon)).p2);
}

}  // namespace

Colour getDamageColor(std::string_view type) {
  return damageType(type).colour;
}

int getPCResistance(std::string_view type) {
  int percent = percentAgainst(buffEffect("RESIST_BUFF", kPlayer), type);
  percent += getTotalItemEffect(fmt::format("RESIST_{}", type));
  if (type == "DARK" && getStat("Lich") == 1) percent += 25;
  // A weakness also costs the player the two bonuses in the other branch, not just its own points.
  if (const int weakness = playerWeakness(type)) {
    percent -= weakness;
  } else {
    if (type == "LIGHT") percent += 20;
    if (hasSkill("monkresist")) percent += 25;
  }
  // Capped at full resistance but with no lower limit. A negative result raises the damage: at -50
  // percent, 40 becomes 60.
  return std::min(percent, 100);
}

int getResistPercent(CombatantId id, std::string_view type) {
  const std::vector<int> percentages = getResistance(id, type);
  // The last of several entries is reported, without the adjustments that are made when damage is
  // dealt.
  return percentages.empty() ? 0 : percentages.back();
}

int reduceDamage(const Strike& strike, int damage) {
  const std::string_view type = strike.damageType();
  const ItemId weapon = weaponOf(strike);
  // The caster's bonus goes in first, so resistance, shields and armour all reduce the raised
  // amount.
  if (strike.byPlayer() && type != kPhysical) {
    damage += percentOf(damage, getSpellcastWeaponEffect(fmt::format("DAMAGEBONUS_{}", type)));
  }
  damage = modifyDamageByType(strike.target, damage, type, weapon);
  if (hasBuffEffect("SHIELD", strike.target)) {
    damage = breakThroughShield(strike, damage);
    // An enveloping attack may just have used up the shield, so the buff is looked up again before
    // it can block.
    if (hasBuffEffect("SHIELD", strike.target)) damage -= blockedByShield(strike, damage);
  }
  return reduceByArmor(strike, damage, weapon);
}

int damageWithType(CombatantId target, int amount, std::string_view type, bool withMessage) {
  // A dead target takes nothing, and the caller gets its amount back unreduced.
  if (!isAlive(target)) return amount;
  amount = modifyDamageByType(target, amount, type);
  const Colour colour = getDamageColor(type);
  floatingNumber(amount, colour, target);
  // An amount of 0 still floats over the target but adds no line to the log.
  if (withMessage && amount > 0) {
    const std::string who = target == kPlayer ? "You are" : "The " + getMobName(target) + " is";
    status(fmt::format("{} hit with {} {} damage.", who, amount, fixDamageType(type)), colour);
  }
  // Dealt after the message, so the hit is reported before anything that its damage brings about.
  dealDamage(amount, target);
  return amount;
}

}  // namespace hollowmere
