// The magic of random items: whether an item has any, the tables that each kind of item draws its
// effect from, and the rare second effect. `power` is the item's plus.
#pragma once

#include <string>
#include <string_view>

#include "items/item_types.h"
#include "items/loot/power.h"

namespace hollowmere {

EffectSpec makeEffect(EffectType type, std::string_view name, int value, std::string_view text);
// Ten percent for each step of strength; a resistance stops at eighty.
EffectSpec resistanceEffect(NamedKey element, int strength);
EffectSpec damageBonusEffect(EffectType type, NamedKey element, int strength);
// 1 up to power 2, 2 up to power 4, and 3 above.
int effectTier(int power);

using EffectTable = EffectSpec (*)(int power);

EffectSpec getWeaponEffect(int power, bool canParry = true);
EffectSpec getMageStaffEffect(int power);
EffectSpec getHolySymbolEffect(int power);
EffectSpec getArmorEffect(int power);
EffectSpec getBasicItemEffect(int power);

bool rollIsMagical(int power);
// An effect of the table when the item turns out magical, else an empty one.
EffectSpec rollMagic(EffectTable table, int power);
// Gives the item its first effect, if it has one, and then perhaps a second from the table.
void enchant(ItemId item, const EffectSpec& first, EffectTable table, int power);

}  // namespace hollowmere
