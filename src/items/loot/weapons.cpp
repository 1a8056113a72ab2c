/*
 * Builds a weapon, mage staff or holy symbol in a fixed order: roll the power, roll the magic,
 * work out the name, price and numbers from both, create the item, and attach effects to the id
 * that creation returned. The spec has to be complete when the item is created, and the effects
 * can only follow. weaponAtPower does the plain arithmetic without a roll. enchant comes last and
 * is given the same effect that shaped the name, so the two agree.
 */
#include "items/loot/weapons.h"

#include <fmt/format.h>

#include "combat/skills/known_skills.h"
#include "items/item_effects.h"
#include "items/loot/item_magic.h"
#include "items/loot/power.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"

namespace hollowmere {
namespace {

using enum WeaponType;

// The weapons found as loot. The workshop's are tuned apart; see trade/recipes.cpp.
// clang-format off
//                                  min  max delay parry two-handed
constexpr WeaponKind kSlashing[] = {
    {"ssword",       "Short Sword",   1,   6,   8,   1,  false, Slashing},
    {"sword",        "Long Sword",    1,   8,  10,   1,  false, Slashing},
    {"axe",          "Battle Axe",    1,  10,  10,  -1,  false, Slashing},
    {"gsword",       "Great Sword",   2,  12,  14,   2,  true,  Slashing},
    {"gaxe",         "Great Axe",     2,  16,  14,  -2,  true,  Slashing},
};
constexpr WeaponKind kPiercing[] = {
    {"dagger",       "Dagger",        1,   4,   4,  -3,  false, Piercing},
    {"rapier",       "Rapier",        1,   5,   8,   2,  false, Piercing},
    {"spear",        "Spear",         3,   9,  10,  -1,  false, Piercing},
    {"polearm",      "Polearm",       3,  14,  14,   0,  true,  Piercing},
};
constexpr WeaponKind kCrushing[] = {
    {"hammer",       "Hammer",        1,   7,   8,   0,  false, Crushing},
    {"mace",         "Mace",          3,   8,  10,   0,  false, Crushing},
    {"quarterstaff", "Quarterstaff",  1,   5,   6,   2,  true,  Crushing},
    {"gflail",       "Great Flail",   2,  16,  14,  -2,  true,  Crushing},
    {"maul",         "Maul",          4,  18,  17,  -3,  true,  Crushing},
};
constexpr WeaponKind kBows[] = {
    {"bowshort",     "Short Bow",     1,   6,  12,   0,  false, Ranged},
    {"bowlong",      "Long Bow",      1,   8,  16,   0,  false, Ranged},
};
constexpr WeaponKind kGauntlets =
    {"gauntlet",     "Gauntlets",     1,   6,   8,   0,  false, HandToHand};
// clang-format on

// Bows and gauntlets come up more often for a player who can use them.
WeaponType rollWeaponType() {
  // With either skill melee takes 15 rolls in 20, otherwise 18. A single skill claims the whole
  // remaining quarter for its own weapons. With both skills or neither the rest is split evenly,
  // so a player with neither finds bows and gauntlets 5 percent of the time each.
  const bool shoots = hasSkill("ranged");
  const bool brawls = hasSkill("handtohand");
  if (Random(20) < (shoots || brawls ? 16 : 19)) {
    constexpr WeaponType kMelee[] = {Slashing, Piercing, Crushing};
    return pickOne(kMelee);
  }
  if (shoots != brawls) return shoots ? Ranged : HandToHand;
  return oneIn(2) ? Ranged : HandToHand;
}

// The rows of a table are equally likely. The result refers to a static table, so callers may keep
// the reference.
const WeaponKind& pickWeaponKind(WeaponType type) {
  switch (type) {
    case Slashing: return pickOne(kSlashing);
    case Piercing: return pickOne(kPiercing);
    case Crushing: return pickOne(kCrushing);
    case Ranged: return pickOne(kBows);
    // HandToHand ends up here, as does any type that has no table above.
    default: return kGauntlets;
  }
}

EffectSpec secondWeaponEffect(int power) {
  // An EffectTable takes the power alone, and getWeaponEffect's second parameter cannot be
  // defaulted through a function pointer, so this wrapper stands between them.
  return getWeaponEffect(power);
}

}  // namespace

WeaponSpec weaponAtPower(const WeaponKind& kind, int power) {
  // A two-handed weapon gains half its power again in damage, with halves rounded up. At power 3
  // that makes 3 + 2, so a Great Sword goes from 2-12 to 7-17, while its to-hit and parry rise by
  // just 3 and its delay stays the same.
  const int damageBonus = power + (kind.twoHanded ? roundHalfUp(power / 2.0) : 0);
  return {.name = nameWithPlus(kind.name, power),
          .min_damage = kind.minDamage + damageBonus,
          .max_damage = kind.maxDamage + damageBonus,
          .delay = kind.delay,
          .tohit_bonus = power,
          .parry_bonus = kind.parry + power,
          .subtype = kind.type,
          .icon = numberedIcon(kind.key, getWeaponIconPower(power)),
          .twohanded = kind.twoHanded,
          .can_parry = kind.type != Ranged && kind.type != HandToHand,
          .price = getItemPrice(power),
          .power = power};
}

ItemId getWeapon(int level, WeaponType kind) {
  const WeaponKind& row = pickWeaponKind(kind == None ? rollWeaponType() : kind);
  const int power = getItemPower(level);
  WeaponSpec weapon = weaponAtPower(row, power);

  EffectSpec magic;
  if (rollIsMagical(power)) {
    magic = getWeaponEffect(power, weapon.can_parry);
    // Starts again from the bare row.name, because weapon.name may already carry the plus. The
    // price is likewise worked out anew, with the magic markup.
    weapon.name = modItemNameByEffect(row.name, magic, power);
    weapon.price = getItemPrice(power, true);
  }
  // These three effects change the weapon's own numbers, so they must be applied before addWeapon
  // is given the spec.
  if (magic.effect.name == "ACCURATE") weapon.tohit_bonus += 2;
  if (magic.effect.name == "DEFENDER") weapon.parry_bonus += 2;
  if (magic.effect.name == "SHARP") weapon.max_damage += 2;

  const ItemId item = addWeapon(weapon);
  // Power can be 0 here, and then there is no bonus to record. The staff and the symbol need no
  // such test, as getMiscItemPower gives them at least 1.
  if (power > 0) addItemEffect(item, EffectType::MagicWeapon, "MAGICWEAPON", power);
  enchant(item, magic, secondWeaponEffect, power);
  return item;
}

ItemId getMageStaff(int level) {
  const int power = getMiscItemPower(level);
  // Rolled before the item exists, because its name and price both depend on the outcome.
  const EffectSpec magic = rollMagic(getMageStaffEffect, power);
  const ItemId item = addWeapon({.name = modItemNameByEffect("Mage Staff", magic, power),
                                 .min_damage = 1 + power,
                                 .max_damage = 6 + power,
                                 .delay = 8,
                                 .tohit_bonus = power,
                                 .subtype = Staff,
                                 .icon = numberedIcon("mstaff", getIconPower(power)),
                                 .twohanded = true,
                                 .price = getItemPrice(power, magic.exists()),
                                 .power = power});
  // The power goes unscaled into both effects, so a +3 staff has 3 in each.
  addItemEffect(item, EffectType::StatBonus, "MAGIC", power);
  addItemEffect(item, EffectType::MagicWeapon, "MAGICWEAPON", power);
  enchant(item, magic, getMageStaffEffect, power);
  return item;
}

ItemId getHolySymbol(int level) {
  const int power = getMiscItemPower(level);
  const EffectSpec magic = rollMagic(getHolySymbolEffect, power);
  // Magic brings its own text to the name. Without it the wood takes that place, so a plain symbol
  // of power 2 is a "+2 Cedar Holy Symbol".
  const std::string name = magic.exists()
                               ? modItemNameByEffect("Holy Symbol", magic, power)
                               : fmt::format("+{} {} Holy Symbol", power, getStaffWood(power));
  const ItemId item = addHolySymbol(name, numberedIcon("symbol", getIconPower(power)), power,
                                    getItemPrice(power, magic.exists()));
  addItemEffect(item, EffectType::StatBonus, "PRAYER", power);
  enchant(item, magic, getHolySymbolEffect, power);
  return item;
}

}  // namespace hollowmere
