// What the player fights with: the weapons, shield and armour among the equipped items. Each gives
// kNoItem, or an empty record, when there is no such item.
#pragma once

#include <string_view>

#include "items/item_types.h"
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

Item getPCArmor();
ArmorClass getPCArmorType();

}  // namespace hollowmere
