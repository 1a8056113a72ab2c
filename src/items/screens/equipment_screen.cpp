/*
 * Draws the worn items around an outline of the body, and the page that describes a single item.
 * The buttons of both report to move_buttons_event by ids made of a word and an item, so pressing
 * a worn item's "einfo" button is what leads on from the first screen. Nothing is changed here:
 * the screens are drawn afresh from the worn items and the combat state.
 */
#include "items/screens/equipment_screen.h"

#include "explore/modal_buttons.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "items/screens/item_details.h"
#include "items/screens/item_pieces.h"
#include "screen/pieces.h"
#include "screen/sheets/character_sheet.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr Rgba kBackground = grey(24);

// The centre of a slot's button, not its corner. A slot without a place of its own lands near the
// top left corner.
Point getSlotXY(Slot slot) {
  switch (slot) {
    case Slot::RightHand: return {50, 170};
    case Slot::LeftHand: return {254, 170};
    case Slot::Chest: return {160, 90};
    case Slot::Head: return {100, 40};
    case Slot::Hands: return {220, 230};
    case Slot::Feet: return {159, 350};
    case Slot::Back: return {225, 40};
    case Slot::RightFinger: return {100, 230};
    default: return {10, 10};
  }
}

// The icon and the text are separate pieces laid over a button that has no caption.
void showUnequipButton(ItemId item) {
  const Node layer = game.DungeonModal;
  layer.insert(getButton(itemButtonId("unequip", item), {160, 380}, 170, 40, move_buttons_event,
                         {.image = kPlainButton}));
  drawIcon(layer, "graphics/buttons/bag.png", {104, 380}, 24);
  drawText(layer, {128, 371}, 14, platform::kWhite, "Unequip Item");
}

}  // namespace

void ShowEquipped() {
  const Node layer = game.DungeonModal;
  openScreen(kBackground);
  layer.insert(drawImage("graphics/outline.png", {90, 10, 140, 320}));
  for (const Item& item : wornItems()) {
    const Point centre = getSlotXY(itemSlot(item.item_type));
    layer.insert(getButton(itemButtonId("einfo", item.item_id), centre, 34, 34, move_buttons_event,
                           {.image = kGridCellButton}));
    drawIcon(layer, itemImage(item.icon), centre, 32);
  }
  showCharacterPanel();
}

void showItemDescription(ItemId item, DescriptionMode mode) {
  openScreen(kBackground);
  // The worn item's panel starts at 195, or lower when the first panel reaches further down.
  showItemComparison(item, 0, 195);
  // A description opened from a chest gets a way back and nothing else, so it leaves before the
  // character panel and the unequip button.
  if (mode == DescriptionMode::Chest) {
    drawFootButton("modal_done_chest", "Done", move_buttons_event);
    return;
  }
  showCharacterPanel();
  // The fist is never offered for removal, even when it counts as worn, and nothing can be taken
  // off from here during combat.
  if (item != kFist && isWorn(item) && game.combat == 0) showUnequipButton(item);
}

}  // namespace hollowmere
