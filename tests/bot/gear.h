// What items are worth to a character on a given path, in points that are about a percent of its
// strength each.
#pragma once

#include "bot/careers.h"
#include "items/item_types.h"

namespace hollowmere::bot {

// What the item would add if it were worn in place of what is worn now; 0 or less for an item that
// is no better, or that cannot be worn.
double gainFromWearing(const Item& item, Path path);

// Potions, scrolls and wands that are worth their room in the bag. An unknown one may be.
bool isWorthCarrying(const Item& item);

}  // namespace hollowmere::bot
