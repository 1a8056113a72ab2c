// An item's power, or plus, and what follows from it: its price, its image, the strength of its
// magic and its name.
#pragma once

#include <string>
#include <string_view>

#include "items/item_types.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The loot level of the current dungeon level.
int fixDungeonPower();

int getItemPower(int level);
// The same, but at least 1.
int getMiscItemPower(int level);
// An effect's strength, shifted by up to 2 at random.
int getModifiedPower(int strength);

int getItemPrice(int power, bool magic = false, int extra = 0);
int getIconPower(int power);
int getWeaponIconPower(int power);
// Such as "sword3.png".
std::string numberedIcon(std::string_view base, int number);
std::string getWeaponEffectDice(int strength);

NamedKey getRndResist();
NamedKey getRndStat();

// "+2 Chainmail"; the bare name at power 0.
std::string nameWithPlus(std::string_view name, int power);
// "+3 Flaming Long Sword", "+0 Holy Symbol of Fire".
std::string modItemNameByEffect(std::string_view name, const EffectSpec& magic, int power);
std::string_view getStaffWood(int power);

}  // namespace hollowmere
