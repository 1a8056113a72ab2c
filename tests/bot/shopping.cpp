/*
 * Sells spare items, then buys the most appealing affordable ware again and again until none
 * reaches the threshold, and leaves the store. The list of wares is built anew before each
 * purchase, so that stock, prices and the remaining gold are read afresh.
 */
#include "bot/shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "bot/gear.h"
#include "items/bag.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/screens/item_pieces.h"
#include "items/trade/store.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

constexpr int kGoldWorthATripPerDepth = 100;
constexpr double kGainWorthBuying = 3;

struct Ware {
  StockKind stock;
  Item item;
};

std::vector<Ware> affordableWares() {
  std::vector<Ware> wares;
  for (const StockKind stock : {StockKind::Combat, StockKind::Magic}) {
    for (const ItemId id : storeStock(stock)) {
      Item item = itemInfo(id);
      if (canAfford(getItemStorePrice(item))) wares.push_back({stock, std::move(item)});
    }
  }
  return wares;
}

bool isPortalScroll(const Item& item) {
  return isUsable(item.item_id) && hasEffect("PORTAL", getItemPowerID(item.item_id));
}

double appealOf(const Item& item, Path path) {
  // A potion sits exactly on the threshold: it is bought when nothing scores higher, so leftover
  // gold goes into potions.
  if (item.item_type == ItemType::HealingPotion) return kGainWorthBuying;
  // Without a scroll in supply this outranks any gear that gains less than 100; with one, the 0
  // keeps a second from being bought.
  if (isPortalScroll(item)) return supplyWith("PORTAL") ? 0 : 100;
  return gainFromWearing(item, path);
}

std::optional<Ware> nextPurchase(Path path) {
  const std::vector<Ware> wares = affordableWares();
  const auto appeal = [path](const Ware& ware) { return appealOf(ware.item, path); };
  const auto best = std::ranges::max_element(wares, {}, appeal);
  // The end test must come first, as an empty list has no element to score.
  if (best == wares.end() || appeal(*best) < kGainWorthBuying) return std::nullopt;
  return *best;
}

void sellSpares(Finger& finger, const Pack& pack) {
  finger.press({"sellitems"});
  for (const Item& item : sellableItems()) {
    if (pack.isSpare(item)) finger.pressInList(itemButtonId("isell", item.item_id), "spage");
  }
}

void buy(Finger& finger, const Ware& ware) {
  const std::string offer = fmt::format("{}-{}", ware.item.item_id, getItemStorePrice(ware.item));
  finger.press({ware.stock == StockKind::Combat ? "buycombat" : "buymagic", "buyitem1-" + offer,
                "buyitem2-" + offer});
}

}  // namespace

bool isShoppingWorthwhile() {
  // Depths below 3 count as 3, so a trip takes at least 300 gold; at depth 5 it takes 500.
  return getStat("store_count") < 1 &&
         getStat64("gold") >= kGoldWorthATripPerDepth * std::max(game.current_area, 3);
}

void shop(Finger& finger, Pack& pack, Path path) {
  sellSpares(finger, pack);
  while (const std::optional<Ware> ware = nextPurchase(path)) {
    buy(finger, *ware);
    // After a missed press the gold may be unspent, and the same ware would be chosen again
    // without end.
    if (!finger.missed().empty()) return;
  }
  finger.press({"cancel"});
  pack.reconsider();
}

}  // namespace hollowmere::bot
