// The makers of random weapons, mage staffs and holy symbols. Each takes a loot level and returns
// the id of a new item.
#pragma once

#include "items/item_types.h"

namespace hollowmere {

// WeaponType::None leaves the kind to chance and the player's skills.
ItemId getWeapon(int level, WeaponType kind = WeaponType::None);
ItemId getMageStaff(int level);
ItemId getHolySymbol(int level);

// What a weapon's power adds to both ends of its damage: half as much again in two hands.
int weaponDamageBonus(int power, bool twoHanded);

}  // namespace hollowmere
