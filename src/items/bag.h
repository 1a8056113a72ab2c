// The player's bag, and the ways into and out of it. Manastones and healing potions never lie in
// it: they raise a counter, and their record goes.
#pragma once

#include <vector>

#include "items/item_types.h"

namespace hollowmere {

// Only what comes out of a chest is held to this limit.
inline constexpr int dng_max_bag = 28;

void createBagTable();

// In the order they came in.
std::vector<Item> bagItems();
bool isInBag(ItemId item);
bool BagIsFull();
bool needsRoomInBag(ItemType type);

// The Fist and kNoItem add nothing.
void AddItemToInventory(ItemId item, int quantity = 0);
// The record stays.
void RemoveItemFromInventory(ItemId item);
// Destroys an item of the bag, and ends its use if it was readied; false, and nothing happens, when
// it is not there.
bool dropItem(ItemId item);

// The chance that the `devices` skill gives of recognising an item that was just found or bought.
void tryToIdentify(ItemId item);
// Identifies every unknown item of the bag, each kind with a line in the log.
void identifyBag();

}  // namespace hollowmere
