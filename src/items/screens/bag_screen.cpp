/*
 * Shows the bag as a grid with a tab bar for the chosen item, and carries out the equip and trash
 * actions. An action first checks that the item is still in the bag, and after a success the
 * screen is closed and drawn anew with nothing selected. The group in game.bag_screen doubles as
 * the sign that the bag is open.
 */
#include "items/screens/bag_screen.h"

#include "explore/modal_buttons.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "items/screens/item_details.h"
#include "items/screens/item_pieces.h"
#include "platform/alerts.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/game_menu.h"
#include "screen/sheets/character_sheet.h"
#include "shell/store/game_state.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

void showBagItemPanel(const Item& item) {
  // In combat, or for an item with no slot, the equip tab becomes the way to the equipment screen.
  // The trash tab stays either way.
  const bool isEquippable = itemSlot(item.item_type) != Slot::None && game.combat == 0;
  drawTabBar({
      {itemButtonId("itrash", item.item_id), "graphics/buttons/trashcan.png", "Trash Item",
       move_buttons_event},
      isEquippable
          ? Tab{itemButtonId("iequip", item.item_id), knownImage(item), "Equip Item",
                move_buttons_event}
          : Tab{"equipment_n", "graphics/buttons/equip.png", "Equipment", ingamemenu_event},
      {"bag_n", "graphics/buttons/bag.png", "Bag", ingamemenu_event},
      {"exit", "graphics/buttons/exit.png", "Exit", ingamemenu_event},
  });
}

void refreshInventory() {
  dismissModal();
  ShowInventory();
}

// The alert leaves the screen open, so the player may have moved the item or left the bag.
void verifyDropItem(ItemId item) {
  // The drop does not depend on the screen; only the redraw needs the bag to be open still.
  if (dropItem(item) && game.bag_screen.exists()) refreshInventory();
}

}  // namespace

void ShowInventory(ItemId selected) {
  const Item chosen = showItemGrid("Inventory", bagItems(), "ichoice", selected);
  game.bag_screen = game.DungeonModal.insert(platform::newGroup());
  if (chosen.exists()) {
    showBagItemPanel(chosen);
  } else {
    showCharacterPanel();
  }
}

void equipItemFromInventory(ItemId item) {
  if (!isInBag(item)) return;
  // An empty refusal means that the item may be worn. wearFromBag can still fail, and then nothing
  // is redrawn.
  if (const std::string refusal = canEquip(item); !refusal.empty()) {
    cantEquipMessage(refusal);
  } else if (wearFromBag(item)) {
    refreshInventory();
  }
}

void dropItemCheck(ItemId item) {
  if (!isInBag(item)) return;
  platform::showAlert(
      {.title = "Drop Item",
       .message = "Are you sure you want to drop the " + getItemName(item),
       .buttons = {"YES", "NO"},
       .onAnswer = [drop = duringThisVisit([item] { verifyDropItem(item); })](int button) {
         // Button 1 is YES, so the order of the labels above matters.
         if (button == 1) drop();
       }});
}

}  // namespace hollowmere
