// The makers of random weapons, mage staffs and holy symbols. Each takes a loot level and returns
// the id of a new item.
#pragma once

#include <string_view>

#include "items/item_record.h"

namespace hollowmere {

// WeaponType::None leaves the kind to chance and the player's skills.
ItemId getWeapon(int level, WeaponType kind = WeaponType::None);
ItemId getMageStaff(int level);
ItemId getHolySymbol(int level);

// A kind of weapon before its power is added. The key is also the base of its icons' names.
struct WeaponKind {
  std::string_view key;
  std::string_view name;
  int minDamage;
  int maxDamage;
  int delay;
  int parry;
  bool twoHanded;
  WeaponType type;
};

// The numbers of such a weapon at a power, without magic.
WeaponSpec weaponAtPower(const WeaponKind& kind, int power);

}  // namespace hollowmere
