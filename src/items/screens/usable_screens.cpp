/*
 * Draws three item screens over one shared tab bar and carries out some of the actions their
 * buttons offer. Each screen is a constant row of texts, ids and icons; its show function filters
 * the bag and hands the list to the item grid, whose returned selection decides whether that
 * screen's tab turns into an action on the item. Using an item sets the active ability, while a
 * rune takes two steps: a choice among the eligible targets, then the inscription itself.
 */
#include "items/screens/usable_screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "combat/magic/spell_animations.h"
#include "explore/modal_buttons.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/runes.h"
#include "items/screens/item_details.h"
#include "items/screens/item_pieces.h"
#include "items/screens/shop_pieces.h"
#include "platform/alerts.h"
#include "screen/abilities/targeting.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/game_menu.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

// One of the three screens, and its button of the bar: a way to the screen, until an item is
// selected there and it becomes the action on that item.
struct SisterScreen {
  const char* title;
  const char* cellWord;
  const char* tabId;
  const char* tabIcon;
  const char* tabCaption;
  // Goes through itemButtonId together with the item's id, so that the button's id carries both
  // the action and the item.
  const char* actionWord;
  const char* actionCaption;
};

constexpr SisterScreen kUsableScreen{.title = "Usable Items",
                                     .cellWord = "iusable",
                                     .tabId = "use",
                                     .tabIcon = "graphics/buttons/use.png",
                                     .tabCaption = "Use Item",
                                     .actionWord = "useitem",
                                     .actionCaption = "Use Item"};
constexpr SisterScreen kSwitchScreen{.title = "Switch Weapon",
                                     .cellWord = "iswitch",
                                     .tabId = "switchweapons",
                                     .tabIcon = "graphics/buttons/switch_weapons.png",
                                     .tabCaption = "Switch Weapon",
                                     .actionWord = "switchweapon",
                                     .actionCaption = "Equip Weapon"};
constexpr SisterScreen kRuneScreen{.title = "Apply Rune",
                                   .cellWord = "irunes",
                                   .tabId = "showrunes",
                                   .tabIcon = "graphics/buttons/apply_rune.png",
                                   .tabCaption = "Apply Rune",
                                   .actionWord = "applyrune",
                                   .actionCaption = "Apply Rune"};

// Builds the bar in a fixed order: the three screens, then Exit. Without arguments all three stay
// plain tabs, which is how the rune workbench uses it.
void showUsablePanel(const SisterScreen* shown = nullptr, const Item& selected = {}) {
  std::vector<Tab> tabs;
  for (const SisterScreen* screen : {&kUsableScreen, &kSwitchScreen, &kRuneScreen}) {
    // Both must hold. With Switch Weapon shown and a weapon selected, the middle button equips
    // that weapon and carries its picture, while the other two still lead to their screens.
    if (screen == shown && selected.exists()) {
      tabs.push_back({itemButtonId(screen->actionWord, selected.item_id), knownImage(selected),
                      screen->actionCaption, move_buttons_event,
                      "graphics/buttons/newuse_button.png"});
    } else {
      tabs.push_back({screen->tabId, screen->tabIcon, screen->tabCaption, ingamemenu_event});
    }
  }
  tabs.push_back({"exit", "graphics/buttons/exit.png", "Exit", ingamemenu_event});
  drawTabBar(tabs, 10);
}

void show(const SisterScreen& screen, const std::vector<Item>& items, ItemId selected) {
  // The inner call has to finish first, so the grid is drawn before the bar, and the item it
  // returns is what the bar acts on.
  showUsablePanel(&screen, showItemGrid(screen.title, items, screen.cellWord, selected));
}

// The hardest hitting first.
std::vector<Item> acceptableItems(ItemType type) {
  std::vector<Item> items = bagItems();
  // Stable, so items of equal max_damage keep their bag order.
  std::ranges::stable_sort(items, std::greater(), &Item::max_damage);
  // An empty result from canEquip means that nothing forbids the item; any other result drops it
  // from the list.
  std::erase_if(items, [type](const Item& item) {
    return item.item_type != type || !canEquip(item.item_id).empty();
  });
  return items;
}

}  // namespace

void showUsableItems(ItemId selected) {
  std::vector<Item> items = bagItems();
  std::erase_if(items, [](const Item& item) { return !isUsable(item.item_id); });
  show(kUsableScreen, items, selected);
}

void showSwitchableWeapons(ItemId selected) {
  show(kSwitchScreen, acceptableItems(ItemType::Weapon), selected);
}

void showRuneInventory(ItemId selected) {
  show(kRuneScreen, acceptableItems(ItemType::Rune), selected);
}

void useItem(ItemId item) {
  if (!isInBag(item) || !isUsable(item)) return;
  // Set ahead of getSpellHighlight, which takes no argument and so can learn of the ability only
  // from shared state.
  game.active_ability = getItemPowerID(item);
  getSpellHighlight();
  // Remembers which item supplied the ability, since active_ability holds only the power's id.
  setStat("active_ability_item_id", item);
}

void applyRuneItemChoice(ItemId rune) {
  const Item record = itemInfo(rune);
  if (record.item_type != ItemType::Rune || !isInBag(rune)) return;
  const std::vector<ItemId> targets = runeTargets();
  // Tested before the workbench opens, so that without a target only the alert appears.
  if (targets.empty()) {
    platform::showAlert({.title = kRuneScreen.title,
                         .message = "You have no equipped items eligible for applying a rune."});
    return;
  }
  openWorkbench(kRuneScreen.title, record.icon);
  int row = 0;
  for (const ItemId target : targets) {
    // For rune 12 and target 40 the id is runeapply-12-40: the rune first, then the item, the
    // order in which applyRuneToItem takes them. Rows count from 1.
    const Item item = itemInfo(target);
    showCraftingChoice(++row, {.id = fmt::format("runeapply-{}-{}", rune, target),
                               .label = item.name,
                               .icon = item.icon});
  }
  showUsablePanel();
}

// A refused inscription leaves the choice open; only a successful one closes it and schedules the
// glint.
void applyRuneToItem(ItemId rune, ItemId item) {
  if (!inscribeRune(rune, item)) return;
  dismissModal();
  afterDuringVisit(250, animateApplySwitch);
}

void animateApplySwitch() {
  castAnimation("meleebuff", {.icon = "meleebuff.png", .from = game.adventurer});
}

}  // namespace hollowmere
