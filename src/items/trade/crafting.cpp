/*
 * Prices a workshop order, limits its manastones and turns it into an item in the bag. fillOrder
 * checks the terms and takes the gold before it spends any stones, so a refused order costs
 * nothing.
 */
#include "items/trade/crafting.h"

#include <algorithm>

#include "items/bag.h"
#include "items/manastones.h"
#include "items/trade/recipes.h"
#include "items/trade/store.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr int kMostStones = 5;

bool hasQuality(const CraftOrder& order) {
  return order.craft_item_level >= 1 && order.craft_item_level <= std::ssize(kQualityPrices);
}

}  // namespace

int stonePrice(const CraftOrder& order) {
  return recipeOf(order.craft_item_subtype).isCloth() ? 350 : 250;
}

int mostStonesFor(const CraftOrder& order) {
  const int position = order.craft_item_level;
  // Position 3 holds three stones and position 0 none; robes at position 4 hold five where other
  // items hold four.
  const int room = order.craft_item_subtype == "robes" && position == 4 ? kMostStones : position;
  return std::min({manastoneOf(order.craft_gem).owned(), room, kMostStones});
}

int craftCost(const CraftOrder& order) {
  const Recipe& recipe = recipeOf(order.craft_item_subtype);
  const int quality =
      hasQuality(order) && !recipe.isCloth() ? kQualityPrices[order.craft_item_level - 1] : 0;
  // A Long Sword at position 2 with two stones costs 25 + 500 + 2 * 250 = 1025.
  return recipe.price + quality + order.craft_gems * stonePrice(order);
}

ItemId fillOrder(const CraftOrder& order) {
  if (!hasQuality(order) || order.craft_gems > mostStonesFor(order)) return kNoItem;
  if (!pay(craftCost(order))) return kNoItem;
  if (order.craft_gems > 0) raiseStat(manastoneOf(order.craft_gem).counter(), -order.craft_gems);
  const ItemId item = zt_c_createItem(order);
  AddItemToInventory(item);
  return item;
}

}  // namespace hollowmere
