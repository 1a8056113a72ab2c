// The item records of the save, and the names that the player has identified. Whoever holds an item
// (a chest, the bag, a slot or a store) holds its id, and no id is ever used twice.
#pragma once

#include <string>
#include <string_view>

#include "items/item_types.h"

namespace hollowmere {

// Empties the records, their effects, the bag and the identified names, and makes the Fist.
void createItemTables();
void createIdentifiedTable();
// Deletes the record and its effects; whoever holds the id lets go of it first.
void deleteItem(ItemId item);

struct WeaponSpec {
  std::string name;
  int min_damage = 0;
  int max_damage = 0;
  int delay = 0;
  int tohit_bonus = 0;
  int parry_bonus = 0;
  WeaponType subtype = WeaponType::None;  // Ranged makes a bow.
  std::string icon = "ssword0.png";
  bool twohanded = false;
  bool can_parry = true;
  int price = 25;
  int power = 0;
};

// Each of these returns the id of the new item.
ItemId addWeapon(const WeaponSpec& weapon);
ItemId addRangedWeapon(std::string_view name, std::string_view icon, int minDamage, int maxDamage,
                       int delay, int power, int price);
ItemId addShield(std::string_view name, int delay, int blockBonus, ShieldType subtype,
                 std::string_view icon, int price, int power);
ItemId addHolySymbol(std::string_view name, std::string_view icon, int power, int price);
ItemId addArmor(std::string_view name, int armor, int reduction, ArmorClass subtype,
                std::string_view icon, int price, int power);
ItemId addMiscItem(std::string_view name, ItemType type, std::string_view icon, int price);

Item itemInfo(ItemId item);
// Slot::None for what cannot be worn.
Slot itemSlot(ItemType type);
// What skills and resistances take the weapon for: a bow counts as piercing.
WeaponType getWeaponType(ItemId item);

void markRuneApplied(ItemId item);
// Moves the delay counters of the old weapon to the new one.
void invCheckWeaponDelays(ItemId newItem, ItemId oldItem);

// Wands, scrolls and potions are unknown until one of the same name has been identified.
bool isIdentified(ItemId item);
void identifyItem(ItemId item);
// The name as the player knows it, such as "an unidentified wand".
std::string getItemName(ItemId item);

}  // namespace hollowmere
