// What the player fights with: the weapons, shield and armour among the equipped items. Each gives
// kNoItem, or zeros, when there is no such item.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// The item in the right hand.
ItemId getPrimaryWeapon();
// The ranged weapon for a skill of the type "ranged", else the weapon in the right hand.
ItemId getActiveWeapon(std::string_view skill = "");
ItemId getActiveRanged();
ItemId getPCHolySymbol();
ItemId getPCShield();
bool hasShield();

struct BodyArmor {
  int armor = 0;
  int armor_reduction = 0;
  int subtype = 0;  // 0 robes, 1 leather, 2 chain, 3 plate.
};

BodyArmor getPCArmor();
int getPCArmorType();

}  // namespace hollowmere
