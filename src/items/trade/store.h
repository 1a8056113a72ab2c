// The trade of the item store and the manastone store: the two stocks, the prices, buying and
// selling. A deal that cannot be made returns false and changes nothing.
#pragma once

#include <vector>

#include "items/item_types.h"
#include "items/manastones.h"
#include "items/trade/orders.h"

namespace hollowmere {

bool canAfford(int price);
bool pay(int price);

// Makes whichever stock is due: both every third dungeon level, and any that has been cleared.
void checkStoreForItems();
// Throws away what is unsold, so that the next visit finds both stocks new.
void clearStoreStocks();
// What is still for sale, in the order it was stocked.
std::vector<ItemId> storeStock(StockKind kind);

int getItemStorePrice(const Item& item);
int getItemSalePrice(const Item& item);

// Moves an item of that stock into the bag.
bool buyFromStock(StockKind kind, ItemId item);
// The bag items that the store takes.
std::vector<Item> sellableItems();
bool sellFromBag(ItemId item);

bool buyManastone(const Manastone& stone);
bool sellManastone(const Manastone& stone);

}  // namespace hollowmere
