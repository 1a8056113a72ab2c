/*
 * Makes random armour, shields, robes and accessories from a loot level. A maker turns the level
 * into a power, chooses a kind, and rolls the magic before it adds the record, because both the
 * name and the price depend on that magic. Effects are attached last, since they need the new
 * item's id. Armour and shields take their base numbers from tables and grow with power, whereas
 * accessories get their strength from their effects alone.
 */
#include "items/loot/armor.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/loot/item_magic.h"
#include "items/loot/power.h"
#include "shell/helpers/random.h"

namespace hollowmere {
namespace {

using enum ArmorClass;

// The key finds the row and is also the base of the icon's name. Power adds 1 armour and
// reductionPerPower reduction for each point; priceExtra is used by getArmor, not by
// addArmorOfKind.
struct ArmorKind {
  std::string_view key;
  std::string_view name;
  ArmorClass armorClass;
  int armor;
  int reduction;
  int reductionPerPower;
  int priceExtra;
};

// The robes, and then two kinds of each class.
// clang-format off
constexpr ArmorKind kArmors[] = {
    {"robes",       "Robes",           Cloth,   0,  0, 2,   0},
    {"leather",     "Leather Armor",   Leather, 3,  5, 2,   0},
    {"leather_s",   "Studded Leather", Leather, 4,  5, 3,   0},
    {"chainmail",   "Chainmail",       Chain,   5, 10, 3, 100},
    {"scalemail",   "Scalemail",       Chain,   6, 10, 4, 150},
    {"platemail",   "Plate Armor",     Plate,   7, 20, 3, 250},
    {"platemail_f", "Full Plate",      Plate,   8, 20, 4, 500},
};
// clang-format on
constexpr const ArmorKind& kRobes = kArmors[0];
// Indexed by ArmorClass, so the entries stand for Cloth, Leather, Chain and Plate in that order.
// getArmor adds this after getItemPrice has already taken the kind's priceExtra.
constexpr int kSurchargeByClass[] = {0, 0, 125, 375};

struct ShieldKind {
  std::string_view key;
  std::string_view name;
  ShieldType type;
  int delay;
  int block;
  int priceExtra;
};

constexpr ShieldKind kSmallShield{"sshield", "Shield", ShieldType::Small, 12, 1, 0};
constexpr ShieldKind kTowerShield{"tshield", "Tower Shield", ShieldType::Tower, 16, 3, 75};

// Below level 4 leather is certain, and up to 7 chain comes one time in three. From 8 to 10 the
// two are even, from 11 to 14 a quarter is plate and the rest splits evenly, and from 15 each
// class has a third. The test for 15 must precede the one for 11, or it would not be reached in
// every case.
ArmorClass rollArmorClass(int level) {
  if (level < 4) return Leather;
  if (level < 8) return oneIn(3) ? Chain : Leather;
  // Random counts from 1, so this gives Leather (1) to Plate (3) and never Cloth (0).
  if (level >= 15) return static_cast<ArmorClass>(Random(3));
  if (level >= 11 && oneIn(4)) return Plate;
  return oneIn(2) ? Leather : Chain;
}

// Finds the first row of the class and takes it or the next one with even odds. This needs the two
// kinds of a class to be neighbours in kArmors. The caller passes Leather, Chain or Plate: Cloth
// has a single row, and the one after it is leather.
const ArmorKind& pickArmorKind(ArmorClass armorClass) {
  const auto* first = std::ranges::find(kArmors, armorClass, &ArmorKind::armorClass);
  return first[Random(10) <= 5 ? 0 : 1];
}

// Calls addArmor directly because its numbers don't follow the robes' row: armour equals the power
// and reduction is a flat 20. It is priced as magical although it carries no effect.
ItemId addShieldingRobes(int power) {
  return addArmor(nameWithPlus("Robes of Shielding", power), power, 20, Cloth,
                  numberedIcon(kRobes.key, getIconPower(power)), getItemPrice(power, true), power);
}

// Adds the effect and charges the magical price unconditionally, so the caller must pass an effect
// that exists.
ItemId addAccessory(std::string_view name, ItemType type, std::string_view iconBase, int power,
                    const EffectSpec& magic) {
  const ItemId item =
      addMiscItem(fmt::format("{}{}", name, magic.text), type,
                  numberedIcon(iconBase, getIconPower(power)), getItemPrice(power, true));
  addItemEffect(item, magic.effect);
  return item;
}

// The limits are cumulative: a roll of 1 gives the Archmage, 2 and 3 the High Priest, 4 and 5
// Protection, and the other 95 an ordinary effect.
EffectSpec cloakEffect(int power) {
  const int roll = Random(100);
  if (roll <= 1) return makeEffect(EffectType::StatBonus, "magic", 2, " of the Archmage");
  if (roll <= 3) return makeEffect(EffectType::StatBonus, "prayer", 2, " of the High Priest");
  if (roll <= 5) {
    return makeEffect(EffectType::Passive, "PROTECTION", effectTier(power), " of Protection");
  }
  return getBasicItemEffect(power);
}

EffectSpec glovesEffect(int power) {
  if (!chance(4)) return getBasicItemEffect(power);
  return makeEffect(EffectType::StatBonus, "STAMINA_REGEN", power,
                    fmt::format(" of +{} Invigoration", power));
}

EffectSpec bootsEffect(int power) {
  if (!chance(4)) return getBasicItemEffect(power);
  return makeEffect(EffectType::Passive, "HASTE", 0, " of Speed");
}

// Rolls 1 to 4 give regeneration at full power, 5 to 9 magic, 10 to 14 prayer, and the rest an
// ordinary effect.
EffectSpec ringEffect(int power) {
  const int roll = Random(100);
  if (roll <= 4) {
    return makeEffect(EffectType::StatBonus, "REGEN", power,
                      fmt::format(" of +{} Regeneration", power));
  }
  if (roll <= 9) return makeEffect(EffectType::StatBonus, "magic", 1, " of +1 Magic");
  if (roll <= 14) return makeEffect(EffectType::StatBonus, "prayer", 1, " of +1 Prayer");
  return getBasicItemEffect(power);
}

}  // namespace

// An unknown key returns kNoItem and stores nothing. Chainmail of power 2 gets 5 + 2 = 7 armour
// and 10 + 3 * 2 = 16 reduction.
ItemId addArmorOfKind(std::string_view key, std::string_view name, int power, int price) {
  const auto* kind = std::ranges::find(kArmors, key, &ArmorKind::key);
  if (kind == std::end(kArmors)) return kNoItem;
  return addArmor(name, kind->armor + power, kind->reduction + kind->reductionPerPower * power,
                  kind->armorClass, numberedIcon(key, getIconPower(power)), price, power);
}

// Any key but "tshield" gives the small shield, so this one has no failing case. Power adds to the
// block: a tower shield of power 2 blocks with 3 + 2 = 5.
ItemId addShieldOfKind(std::string_view key, std::string_view name, int power, int price) {
  const ShieldKind& kind = key == kTowerShield.key ? kTowerShield : kSmallShield;
  return addShield(name, kind.delay, kind.block + power, kind.type,
                   numberedIcon(kind.key, getIconPower(power)), price, power);
}

ItemId getArmor(int level, std::optional<ArmorClass> armorClass) {
  const ArmorClass chosen = armorClass ? *armorClass : rollArmorClass(level);
  const int power = getItemPower(level);
  const ArmorKind& kind = pickArmorKind(chosen);
  const EffectSpec magic = rollMagic(getArmorEffect, power);
  // Full Plate hands its 500 to getItemPrice and then has the 375 for plate added to the result.
  const int price = getItemPrice(power, magic.exists(), kind.priceExtra) +
                    kSurchargeByClass[static_cast<int>(chosen)];
  const ItemId item =
      addArmorOfKind(kind.key, nameWithPlus(kind.name, power) + magic.text, power, price);
  enchant(item, magic, getArmorEffect, power);
  return item;
}

ItemId getShield(int level) {
  const ShieldKind& kind = oneIn(4) ? kTowerShield : kSmallShield;
  const int power = getItemPower(level);
  const EffectSpec magic = rollMagic(getArmorEffect, power);
  const ItemId item = addShieldOfKind(kind.key, nameWithPlus(kind.name, power) + magic.text, power,
                                      getItemPrice(power, magic.exists(), kind.priceExtra));
  enchant(item, magic, getArmorEffect, power);
  return item;
}

ItemId getRobes(int level) {
  const int power = getMiscItemPower(level);
  const std::string name = nameWithPlus(kRobes.name, power);
  // Plain robes cost 25 for each point of power instead of going through getItemPrice.
  if (!rollIsMagical(power)) return addArmorOfKind(kRobes.key, name, power, 25 * power);
  if (oneIn(10)) return addShieldingRobes(power);

  // The magic of robes has a power of its own.
  const int magicPower = getMiscItemPower(level);
  const EffectSpec magic = getArmorEffect(magicPower);
  // Name, armour and price follow the first power; the effect and a possible second one follow
  // magicPower.
  const ItemId item =
      addArmorOfKind(kRobes.key, name + magic.text, power, getItemPrice(power, true));
  enchant(item, magic, getArmorEffect, magicPower);
  return item;
}

ItemId getHead(int level) {
  const int power = getMiscItemPower(level);
  const bool isHat = oneIn(3);
  const std::string icon = isHat ? "wizard_hat.png" : numberedIcon("helm", Random(6) - 1);
  const EffectSpec magic = chance(50) ? getBasicItemEffect(power) : EffectSpec{};
  const ItemId item = addMiscItem((isHat ? "Wizard Hat" : "Helm") + magic.text, ItemType::Headgear,
                                  icon, getItemPrice(power, magic.exists()));
  if (isHat) {
    // Hats and helms carry this effect whether magical or not. If the magic is Energy, it has the
    // same name, and addItemEffect merges the two: 2 from the hat and 3 from the magic become a
    // single bonus of 5, while the name still shows +3.
    addItemEffect(item, EffectType::StatBonus, "stamina_bonus", 2);
  } else {
    addItemEffect(item, EffectType::Passive, "NOCRIT", 0);
  }
  if (magic.exists()) addItemEffect(item, magic.effect);
  return item;
}

// The same rolled power sets both the strength of the effect and the price, as in the three makers
// below.
ItemId getBack(int level) {
  const int power = getMiscItemPower(level);
  return addAccessory("Cloak", ItemType::Cloak, "cloak", power, cloakEffect(power));
}

ItemId getHands(int level) {
  const int power = getMiscItemPower(level);
  return addAccessory("Gloves", ItemType::Gloves, "glove", power, glovesEffect(power));
}

ItemId getFeet(int level) {
  const int power = getMiscItemPower(level);
  return addAccessory("Boots", ItemType::Boots, "boots", power, bootsEffect(power));
}

ItemId getRing(int level) {
  const int power = getMiscItemPower(level);
  return addAccessory("Ring", ItemType::Ring, "ring", power, ringEffect(power));
}

}  // namespace hollowmere
