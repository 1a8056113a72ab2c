// What an item is: the codes of its kind, slot and effects, and its record as the save holds it.
#pragma once

#include <string>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class ItemType {
  None = 0,
  Weapon = 1,
  Held = 2,  // A bow or a holy symbol, for the left hand.
  Shield = 3,
  Armor = 4,
  Headgear = 5,
  Gloves = 6,
  Boots = 7,
  Cloak = 9,
  Ring = 10,
  Manastone = 80,
  Book = 89,
  Wand = 91,
  Scroll = 92,
  HealingPotion = 93,
  Potion = 94,
  Rune = 101,
};

// The subtypes. No item is stored as Ranged: a bow is a held item.
enum class WeaponType { None, Slashing, Piercing, Crushing, Staff, HandToHand, Ranged };
enum class HeldType { Bow = 1, HolySymbol = 2 };
enum class ShieldType { Small = 1, Tower = 3 };
enum class ArmorClass { Cloth, Leather, Chain, Plate };

enum class Slot {
  None = 0,
  RightHand = 1,
  LeftHand = 3,
  Chest = 4,
  Head = 5,
  Hands = 6,
  Feet = 7,
  Neck = 8,
  Back = 9,
  RightFinger = 10,
  LeftFinger = 11,
};

// The record of a missing item is an empty one.
struct Item {
  ItemId item_id = kNoItem;
  ItemType item_type = ItemType::None;
  int subtype = 0;
  std::string name;  // The true name; getItemName gives the one that the player knows.
  std::string icon;
  int min_damage = 0;
  int max_damage = 0;
  int delay = 0;
  int tohit_bonus = 0;
  int parry_bonus = 0;
  bool twohanded = false;
  bool can_parry = false;
  int block_bonus = 0;
  int armor = 0;
  int armor_reduction = 0;
  int price = 0;
  int power = 0;
  bool rune_applied = false;

  bool exists() const { return item_id != kNoItem; }
  bool is(WeaponType kind) const {
    return item_type == ItemType::Weapon && subtype == static_cast<int>(kind);
  }
  bool is(HeldType kind) const {
    return item_type == ItemType::Held && subtype == static_cast<int>(kind);
  }
  // Cloth for whatever is not body armour.
  ArmorClass armorClass() const {
    return item_type == ItemType::Armor ? static_cast<ArmorClass>(subtype) : ArmorClass::Cloth;
  }
};

enum class EffectType {
  None = 0,
  StatBonus = 1,
  Use = 2,  // The effect's name is the skill that using the item casts.
  Passive = 3,
  MagicWeapon = 4,
  WeaponDamage = 5,
  WeaponQuality = 6,
  Percentage = 9,
};

struct ItemEffect {
  EffectType type = EffectType::None;
  std::string name;
  std::string value = "0";  // A whole number, or dice such as "1d6".
  int charges = 0;
};

// An effect as the item makers draw it, with the words that it adds to the item's name: an
// adjective ("Flaming") or a phrase that begins with a blank (" of Health").
struct EffectSpec {
  ItemEffect effect;
  std::string text;

  bool exists() const { return effect.type != EffectType::None; }
};

}  // namespace hollowmere
