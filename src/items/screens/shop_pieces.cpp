/*
 * Gives the shop screens their frame, their buttons and their common lines of text. openShopScreen
 * starts an empty list of offered ids, the drawing functions add to it, and craft_buttons_event
 * asks isOffered before it acts. A screen must therefore be opened before its buttons are drawn,
 * and a button that is drawn but not offered does nothing.
 */
#include "items/screens/shop_pieces.h"

#include <fmt/format.h>

#include <utility>

#include "items/equipment.h"
#include "items/item_record.h"
#include "items/screens/item_details.h"
#include "items/screens/shop_buttons.h"
#include "items/trade/store.h"
#include "platform/alerts.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {

void openShopScreen() {
  dismissModal();
  openScreen();
  // Replacing the whole record drops the ids of the screen before. The marker lives in the modal
  // layer, so it goes when that layer is cleared and ends the offer with it.
  game.shop_screen = {.marker = game.DungeonModal.insert(platform::newGroup())};
}

void openWorkbench(std::string_view title, std::string_view icon) {
  openShopScreen();
  drawIcon(game.DungeonModal, itemImage(icon), {76, 36}, 32);
  drawTitle(title, 20, 18, {0, 196, 0});
}

void offerButton(std::string_view id) {
  game.shop_screen.buttons.emplace(id);
}

bool isOffered(std::string_view id) {
  // Both tests are needed: the list of ids stays behind after the screen is gone, and only the
  // marker tells that it is out of date.
  return game.shop_screen.marker.exists() && game.shop_screen.buttons.contains(id);
}

void drawShopButton(std::string_view id, Point centre, double width, double height,
                    ButtonLook look) {
  offerButton(id);
  game.DungeonModal.insert(
      getButton(id, centre, width, height, craft_buttons_event, std::move(look)));
}

void drawShopBar(const std::vector<ShopTab>& tabs, double gap) {
  std::vector<Tab> bar;
  bar.reserve(tabs.size() + 1);
  for (const ShopTab& tab : tabs) {
    bar.push_back({tab.id, itemImage(tab.icon), tab.caption, craft_buttons_event});
  }
  bar.push_back({"cancel", "graphics/buttons/exit_store.png", "Exit", craft_buttons_event});
  // The tabs are not made by drawShopButton, so they are offered here, the exit among them.
  for (const Tab& tab : bar) offerButton(tab.id);
  drawTabBar(bar, 12, gap);
}

void showCraftingChoice(int row, const Choice& choice) {
  const Node layer = game.DungeonModal;
  // Row 1 starts at 70 and row 2 at 120. A panel is 44 high, which leaves 6 between rows.
  const int top = 20 + 50 * row;
  drawPanel(layer, {10, top, 300, 44}, grey(48));
  // The button covers the row but shows an image only while pressed. It goes in before the icon
  // and the texts, which then lie over the highlight.
  drawShopButton(choice.id, {160, top + 20}, 300, 35,
                 {.image = kInvisibleButton, .pressedImage = kHighlightedButton});
  if (!choice.icon.empty()) showItem(itemImage(choice.icon), {14, top + 4});
  drawText(layer, {60, top + 10}, 12, platform::kWhite, choice.label);
  drawText(layer, {240, top + 10}, 12, getColor(Colour::Yellow), choice.priceText);
}

std::string goldText(std::int64_t amount) {
  return fmt::format("{} gp", amount);
}

void showGold() {
  drawText(game.DungeonModal, {10, 390}, 14, getColor(Colour::Cyan), "Gold :");
  drawText(game.DungeonModal, {60, 390}, 14, getColor(Colour::Yellow), goldText(getStat64("gold")));
}

void showPayButton(int price, std::string_view id, std::string_view caption, Box box) {
  // Without enough gold the id is never offered, so the screen gives no way to press on.
  if (!canAfford(price)) {
    drawTitle("Not enough gold.", box.centre().y - 10, 14, getColor(Colour::Red));
    return;
  }
  drawShopButton(id, box.centre(), box.width, box.height,
                 {.caption = std::string(caption), .image = kPlainButton, .size = 14});
}

bool wearNewItem(ItemId item, std::string_view alertTitle) {
  // Something without a slot, which could never be worn, is passed over without an alert.
  if (itemSlot(itemInfo(item).item_type) == Slot::None) return false;
  // An empty answer from canEquip means that nothing stands in the way. The result is then whether
  // the item really was put on.
  if (canEquip(item).empty()) return wearFromBag(item);
  platform::showAlert(
      {.title = std::string(alertTitle),
       .message = fmt::format("Could not equip the {}.  If this is a two handed weapon, make sure "
                              "you don't have anything equipped in your left hand.",
                              getItemName(item))});
  return false;
}

}  // namespace hollowmere
