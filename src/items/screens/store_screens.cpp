/*
 * Draws the item store and the manastone store, and carries out what is bought and sold in them.
 * Buying takes two steps, a list and then a page for the chosen ware with a pay button, while
 * selling is done straight from the list. After a successful trade the list is drawn again, so
 * that gold and stock are up to date; when a trade is refused, the screen stays as it was. The
 * kind of stock last opened is kept in `game.qv2_default_store`.
 */
#include "items/screens/store_screens.h"

#include <fmt/format.h>

#include "items/item_record.h"
#include "items/manastones.h"
#include "items/screens/item_details.h"
#include "items/screens/item_pieces.h"
#include "items/screens/shop_buttons.h"
#include "items/screens/shop_pieces.h"
#include "items/trade/store.h"
#include "screen/pieces.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr Box kBuyButton = Box::around({160, 398}, 150, 36);

// Comes before any button of the screen, since it clears the ids on offer.
void openStore(std::string_view title) {
  openShopScreen();
  drawTitleBar(title);
}

void showBuySellPanel() {
  drawShopBar({{"buycombat", "gaxe0.png", "Combat"},
               {"buymagic", "scroll.png", "Magic"},
               {"sellitems", "sell.png", "Sell"}},
              0);
}

void showGemsBuySellPanel() {
  drawShopBar({{"buygems", "gem_red.png", "Buy"}, {"sellgems", "sell.png", "Sell"}});
}

void showWare(double top, const Choice& ware, Colour priceColour = Colour::Yellow) {
  const int length = strlen(ware.label);
  // Long names are drawn smaller to keep clear of the price at 255: up to 25 characters at 12, up
  // to 32 at 11, and longer ones at 10.
  const int size = length > 32 ? 10 : (length > 25 ? 11 : 12);
  if (!ware.icon.empty()) showItem(itemImage(ware.icon), {14, top + 6});
  drawText(game.DungeonModal, {60, top + 14}, size, platform::kWhite, ware.label);
  drawText(game.DungeonModal, {255, top + 14}, 12, getColor(priceColour), ware.priceText);
}

void showBuyableItem(int row, const Choice& ware) {
  const double top = drawListRow(row);
  // The whole row is the button, and the ware is drawn over it afterwards.
  drawShopButton(ware.id, {160, top + 22}, 300, 35,
                 {.image = kInvisibleButton, .pressedImage = kHighlightedButton});
  showWare(top, ware);
}

// `image` is a whole path.
void showOfferToSell(int row, std::string_view id, std::string_view name, std::string_view image,
                     int price) {
  const double top = drawListRow(row);
  showItem(image, {14, top + 6});
  showItemName({54, top + 14}, name);
  game.DungeonModal.insert(
      getLabel({0, top + 14, 268, 12}, 12, Align::Right, platform::kWhite, goldText(price)));
  // Unlike a row of wares for sale, this one reacts only on the small button at its right end, so
  // touching the name sells nothing.
  drawShopButton(id, {290, top + 22}, 35, 35, {.image = "graphics/buttons/sell.png"});
}

void showItemsToSell(int row, const Item& item) {
  // The image is the one the player knows, so an unidentified item does not give itself away in
  // the list.
  showOfferToSell(row, itemButtonId("isell", item.item_id), getItemName(item.item_id),
                  knownImage(item), getItemSalePrice(item));
}

void showGemsToSell(int row, const Manastone& stone) {
  showOfferToSell(row, fmt::format("igemsell-{}-{}", stone.colour, stone.sellPrice),
                  stone.counted(stone.owned()), itemImage(stone.icon()), stone.sellPrice);
}

// The list and the stone's own page show the same ware and differ in the word alone: "buygem1"
// opens the page and "buygem2" buys.
Choice wareOf(const Manastone& stone, std::string_view word) {
  return {.id = fmt::format("{}-{}-{}", word, stone.colour, stone.buyPrice),
          .label = std::string(stone.name),
          .icon = stone.icon(),
          .priceText = goldText(stone.buyPrice)};
}

}  // namespace

void zt_buy_items(StockKind kind) {
  // The ids of the items do not say which stock they belong to, so the kind is kept for the
  // purchase and for the return to this list.
  game.qv2_default_store = kind;
  // Has to run before the stock is read, so that the list shows what it leaves there.
  checkStoreForItems();
  openStore("Store");
  const std::vector<ItemId> stock = storeStock(kind);
  // The notice stands in the first row as a ware without id, icon or price, and it is no button.
  if (stock.empty()) showWare(drawListRow(1), {.label = "No items."});
  int row = 0;
  for (const ItemId item : stock) {
    const Item record = itemInfo(item);
    const int price = getItemStorePrice(record);
    showBuyableItem(++row, {.id = fmt::format("buyitem1-{}-{}", item, price),
                            .label = getItemName(item),
                            .icon = record.icon,
                            .priceText = goldText(price)});
  }
  showGold();
  showBuySellPanel();
}

void zt_buyitem(ItemId item) {
  // The price comes from the item's record again, not from the id that was pressed.
  const int price = getItemStorePrice(itemInfo(item));
  openStore("Store");
  showItemComparison(item, 40, 180);
  showPayButton(price, fmt::format("buyitem2-{}-{}", item, price), "Purchase Item", kBuyButton);
  showBuySellPanel();
}

void zt_purchaseitem(ItemId item) {
  if (!buyFromStock(game.qv2_default_store, item)) return;
  // The purchase stands whether or not the item can be worn, so the result is not looked at and
  // the list is shown in either case.
  wearNewItem(item, "Store");
  zt_buy_items(game.qv2_default_store);
}

void zt_sellitems(int page) {
  openStore("Inventory");
  const std::vector<Item> items = sellableItems();
  int row = 0;
  for (const Item& item : pageOf(items, page)) showItemsToSell(++row, item);
  const Pager pager{
      .prefix = "spage", .page = page, .itemCount = items.size(), .handler = craft_buttons_event};
  // The pager draws its own arrows and returns their ids. They must be offered here, or the
  // listener would ignore them.
  for (const std::string& arrow : drawPager(pager)) offerButton(arrow);
  showBuySellPanel();
}

void zt_sellItem(ItemId item) {
  // The list opens again at its default page, not at the one the item was sold from.
  if (sellFromBag(item)) zt_sellitems();
}

void zt_buy_gems() {
  openStore("Manstone Store");
  int row = 0;
  for (const Manastone& stone : manastones()) showBuyableItem(++row, wareOf(stone, "buygem1"));
  showGold();
  showGemsBuySellPanel();
}

void zt_buygem(std::string_view colour) {
  const Manastone& stone = manastoneOf(colour);
  const Choice ware = wareOf(stone, "buygem2");
  openStore("Manastone Store");
  // The price turns red under the same test that makes showPayButton draw its refusal in place of
  // a button.
  showWare(drawListRow(1), ware, canAfford(stone.buyPrice) ? Colour::Yellow : Colour::Red);
  game.DungeonModal.insert(platform::newWrappedText(stone.lore, {20, 94}, 40, {.size = 14}));
  showPayButton(stone.buyPrice, ware.id, "Buy Manastone", kBuyButton);
  showGemsBuySellPanel();
}

void zt_purchasegem(std::string_view colour) {
  // Looks the stone up by colour, so the price in the id plays no part in the purchase.
  if (buyManastone(manastoneOf(colour))) zt_buy_gems();
}

void zt_sell_gems() {
  openStore("Manstone Store");
  int row = 0;
  for (const Manastone& stone : manastones()) {
    // Rows are numbered as they are drawn, so colours that the player does not own leave no gaps.
    if (stone.owned() > 0) showGemsToSell(++row, stone);
  }
  showGold();
  showGemsBuySellPanel();
}

void end_sellgem(std::string_view colour) {
  // Drawing the list again also drops the row of a colour whose last stone has been sold.
  if (sellManastone(manastoneOf(colour))) zt_sell_gems();
}

}  // namespace hollowmere
