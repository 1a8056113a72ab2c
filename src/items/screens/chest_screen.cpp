/*
 * Lists a chest's items a page at a time and moves them to the bag or straight onto the player.
 * Both actions first check that the item is still in the chest and that there is room, then go
 * through moveToBag, and end by closing the screen and opening the chest again. Equipping is thus
 * a move to the bag followed by wearing from it.
 */
#include "items/screens/chest_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "explore/events/looting.h"
#include "explore/modal_buttons.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "items/screens/item_details.h"
#include "items/screens/item_pieces.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "world/chests.h"

namespace hollowmere {
namespace {

void showLoot(int row, int chest, const Item& item) {
  const double top = drawListRow(row);
  const auto addButton = [&](std::string_view word, double x, double width, const char* image) {
    // The id holds the action, the chest and the item, such as "bag-3-120", so each button of the
    // list is distinct.
    game.DungeonModal.insert(getButton(fmt::format("{}-{}-{}", word, chest, item.item_id),
                                       {x, top + 22}, width, 35, move_buttons_event,
                                       {.image = image}));
  };
  showItem(knownImage(item), {14, top + 6});
  showItemName({54, top + 14}, getItemName(item.item_id));
  addButton("info", 130, 200, kInvisibleButton);
  addButton("bag", 288, 35, "graphics/buttons/bag.png");
  if (itemSlot(item.item_type) != Slot::None) {
    addButton("equip", 250, 35, "graphics/buttons/equip.png");
  }
}

bool isInChest(int chest, ItemId item) {
  return std::ranges::count(chestItems(chest), item) > 0;
}

void moveToBag(int chest, ItemId item) {
  // Read before the deletion, after which the chest no longer holds the item to ask about.
  const int quantity = getChestQuantity(chest, item);
  deleteItemFromChest(chest, item);
  AddItemToInventory(item, quantity);
}

void refreshChestUI(int chest) {
  dismissModal();
  // Without the slide, as the chest was on screen a moment ago.
  chestContents(chest, false);
}

}  // namespace

void ShowContainer(int chest, bool slide, int page) {
  game.dng_in_chest = true;
  game.global_chest_id = chest;
  openScreen();
  drawTitleBar(getChestName(chest));

  // The whole list is kept because the pager needs the full count, while the loop draws a single
  // page of it.
  const std::vector<ItemId> items = chestItems(chest);
  int row = 0;
  for (const ItemId item : pageOf(items, page)) showLoot(++row, chest, itemInfo(item));
  drawPager({.prefix = "cpage",
             .suffix = fmt::format("-{}", chest),
             .page = page,
             .itemCount = items.size(),
             .handler = move_buttons_event});
  drawFootButton("modal_done_chest", "Done", move_buttons_event);
  if (slide) slideIn(game.DungeonModal, -platform::kScreenWidth, 100);
}

void bagItem(int chest, ItemId item) {
  if (!isInChest(chest, item)) return;
  // Types that need no room can be taken even when the bag is full.
  if (needsRoomInBag(itemInfo(item).item_type) && BagIsFull()) {
    bagIsFullMessage();
    return;
  }
  moveToBag(chest, item);
  tryToIdentify(item);
  refreshChestUI(chest);
}

void equipItemFromChest(int chest, ItemId item) {
  const Slot slot = itemSlot(itemInfo(item).item_type);
  if (slot == Slot::None || !isInChest(chest, item)) return;
  // A full bag matters only when the slot is taken, since the item worn there needs a place to go.
  // With a free slot the new item just passes through the bag.
  if (itemInSlot(slot) != kNoItem && BagIsFull()) {
    bagIsFullMessage();
    return;
  }
  if (const std::string refusal = canEquip(item); !refusal.empty()) {
    cantEquipMessage(refusal);
    return;
  }
  // Must precede wearFromBag, which takes the item out of the bag. By now the refusals are all
  // behind, so a refused item stays in the chest.
  moveToBag(chest, item);
  wearFromBag(item);
  refreshChestUI(chest);
}

}  // namespace hollowmere
