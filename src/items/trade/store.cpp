/*
 * Keeps two stocks of item ids as text stats and trades items and manastones for gold.
 * checkStoreForItems fills a stock that is due before there is anything to list or buy; each
 * purchase then rewrites the stored text without the bought id. The checks of a deal come before
 * its goods and gold change hands.
 */
#include "items/trade/store.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/bag.h"
#include "items/item_record.h"
#include "items/loot/consumables.h"
#include "items/loot/item_tables.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/text.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr std::size_t kStockSize = 6;
constexpr int kLevelsPerStock = 3;
constexpr int kPriceOfThePriceless = 10000;

// A stock is stored as its ids joined by "-". One that is sold out differs from an empty text,
// which asks for a new stock.
constexpr std::string_view kSoldOut = "done";

std::string_view statOf(StockKind kind) {
  return kind == StockKind::Combat ? "combat_store" : "magic_store";
}

bool isDue(StockKind kind) {
  return getStatString(statOf(kind)).empty();
}

void saveStock(StockKind kind, const std::vector<ItemId>& items) {
  setStatString(statOf(kind),
                items.empty() ? std::string(kSoldOut) : fmt::format("{}", fmt::join(items, "-")));
}

// Tops up the items given, so a new magic stock is the portal scroll and five made items.
void fillStock(StockKind kind, std::vector<ItemId> items, ItemId (*make)()) {
  while (items.size() < kStockSize) items.push_back(make());
  saveStock(kind, items);
}

}  // namespace

bool canAfford(int price) {
  return price <= getStat64("gold");
}

bool pay(int price) {
  if (!canAfford(price)) return false;
  raiseStat("gold", -price);
  return true;
}

void checkStoreForItems() {
  // Clearing empties both texts, so both stocks fall due below, and the Combat refill restarts the
  // count at 3.
  if (getStat("store_count") < 1) clearStoreStocks();
  if (isDue(StockKind::Combat)) {
    fillStock(StockKind::Combat, {}, getCombatStoreItem);
    setStat("store_count", kLevelsPerStock);
  }
  if (isDue(StockKind::Magic)) fillStock(StockKind::Magic, {getPortalScroll()}, getMagicStoreItem);
}

void clearStoreStocks() {
  for (const StockKind kind : {StockKind::Combat, StockKind::Magic}) {
    // The ids are read from the text, so the items have to be deleted before it is emptied. Bought
    // ones are no longer in it and survive.
    for (const ItemId item : storeStock(kind)) deleteItem(item);
    setStatString(statOf(kind), "");
  }
}

std::vector<ItemId> storeStock(StockKind kind) {
  const std::string stock = getStatString(statOf(kind));
  std::vector<ItemId> items;
  if (stock == kSoldOut) return items;
  for (const std::string& id : explode(stock, '-')) items.push_back(toInt(id));
  return items;
}

int getItemStorePrice(const Item& item) {
  return item.price == 0 ? kPriceOfThePriceless : item.price;
}

int getItemSalePrice(const Item& item) {
  // A price of 99 sells for 4 (99 / 25 = 3.96) and 100 for 10; a price of 10 gives 0.4, which the
  // minimum lifts to 1.
  return std::max(roundHalfUp(item.price / (item.price < 100 ? 25.0 : 10.0)), 1);
}

bool buyFromStock(StockKind kind, ItemId item) {
  std::vector<ItemId> stock = storeStock(kind);
  // Only the local copy is changed here, so a failed payment leaves the stored stock as it was.
  if (std::erase(stock, item) == 0 || !pay(getItemStorePrice(itemInfo(item)))) return false;
  AddItemToInventory(item);
  tryToIdentify(item);
  saveStock(kind, stock);
  return true;
}

std::vector<Item> sellableItems() {
  std::vector<Item> items = bagItems();
  std::erase_if(items, [](const Item& item) { return item.price <= 0; });
  return items;
}

bool sellFromBag(ItemId item) {
  // Read first, because the price is still needed after the item has been dropped.
  const Item record = itemInfo(item);
  if (record.price <= 0 || !dropItem(item)) return false;
  raiseStat("gold", getItemSalePrice(record));
  return true;
}

bool buyManastone(const Manastone& stone) {
  if (!pay(stone.buyPrice)) return false;
  raiseStat(stone.counter());
  return true;
}

bool sellManastone(const Manastone& stone) {
  if (stone.owned() < 1) return false;
  raiseStat("gold", stone.sellPrice);
  raiseStat(stone.counter(), -1);
  return true;
}

}  // namespace hollowmere
