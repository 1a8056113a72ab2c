// The effects that items carry: bonuses, flags, weapon damage and the skill that a use casts. An
// item has at most one effect of each name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item_types.h"

namespace hollowmere {

void createItemEffectsTable();

// An effect whose name the item already carries adds its value, or the sides of its die, to that
// one. "ELEMENTAL" stands for fire, cold and air.
void addItemEffect(ItemId item, const ItemEffect& effect);
void addItemEffect(ItemId item, EffectType type, std::string_view name, int value);
void deleteItemEffects(ItemId item);

// In the order they were added.
std::vector<ItemEffect> itemEffects(ItemId item);
bool itemHasEffect(ItemId item, std::string_view name);
// A number or dice, as text; "0" when the item has no such effect.
std::string itemEffectNumber(ItemId item, std::string_view name);

bool isUsable(ItemId item);
// The skill that a usable item casts; "None" for an item without effects.
SkillId getItemPowerID(ItemId item);
int itemCharges(ItemId item);
// Identifies the item and spends a charge. A consumable is gone with its last one.
void itemUsed(ItemId item);

}  // namespace hollowmere
