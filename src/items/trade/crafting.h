// The terms of the workshop: what an order costs, how many manastones it may take, and paying for
// it. The recipes are in recipes.h.
#pragma once

#include "items/trade/orders.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// What each quality adds to the price, from Normal to +5.
inline constexpr int kQualityPrices[] = {0, 500, 1000, 2000, 4000, 7500};
// The position that an order for a hat or a cloak takes, at no charge.
inline constexpr int kClothQuality = 5;

int stonePrice(const CraftOrder& order);
// Of the order's colour: no more than the player has, and than the quality can hold.
int mostStonesFor(const CraftOrder& order);
// What has been chosen so far.
int craftCost(const CraftOrder& order);

// Takes the gold and the manastones and puts the item into the bag. kNoItem, and nothing happens,
// for an order that is unfinished or more than the player can pay.
ItemId fillOrder(const CraftOrder& order);

}  // namespace hollowmere
