// The ten equipment slots: what is worn, what may be worn, and the stat modifiers and passive
// effects that follow from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item_types.h"

namespace hollowmere {

ItemId itemInSlot(Slot slot);
// In the order of the slots.
std::vector<Item> wornItems();
bool isWorn(ItemId item);
bool hasRangedWeapon();
// The largest value among the worn effects of that name; never below 0.
int getMaxItemEffect(std::string_view name);
// The sum of the worn effects of that name.
int getTotalItemEffect(std::string_view name);
// Whether a worn item carries this passive effect.
bool wearsEffect(std::string_view passive);
// What the worn items give of an effect that comes in amounts, such as "REGEN": their bonuses to
// the stat of that name, and each passive effect of that name with its value, which is at least 1.
int wornAmount(std::string_view name);

// "" when the player may wear the item, else the refusal.
std::string_view equipRefusal(const Item& item);
// The same, with advice for the status log.
std::string canEquip(ItemId item);

// Writes the slot (kNoItem empties it), and renews the stat modifiers and the player's figure.
void AddItemToSlot(Slot slot, ItemId item);
void emptySlotsHolding(ItemId item);

enum class WeaponDelays { HandOver, Keep };

// The one way of putting an item on, wherever it came from. It leaves the bag; what it replaces,
// and what the left hand holds when it needs both hands, goes into the bag; the combat numbers, the
// passive effects and the figure are renewed. It does not ask canEquip. False, and nothing happens,
// for an item that is not in the bag or has no slot.
bool wearFromBag(ItemId item, WeaponDelays delays = WeaponDelays::HandOver);
// Does nothing for the Fist and for an item that is not worn.
void unequipItem(ItemId item);
// Puts the Fist into an empty right hand and renews the combat numbers.
void checkEquippedWeapon();

// Sets every stat modifier anew from what is worn.
void FixStatMods();
void setupPCEffects();

}  // namespace hollowmere
