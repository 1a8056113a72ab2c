// Runes, which put their element on a worn weapon, shield or armour. An item takes one rune only.
#pragma once

#include <string_view>
#include <vector>

#include "items/item_types.h"

namespace hollowmere {

// "fire", "ice", "lightning", "magic" or "dark"; any other kind is one of them at random.
ItemId addRune(std::string_view kind = "rnd");

// The worn items that can still take a rune: right hand, left hand, chest.
std::vector<ItemId> runeTargets();
// Uses up a rune of the bag on one of those items; false, and nothing happens, for any other pair.
bool inscribeRune(ItemId rune, ItemId item);

}  // namespace hollowmere
