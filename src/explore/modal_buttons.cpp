/*
 * Routes the release of a modal button to its action. Three closing buttons are matched by their
 * full id in move_buttons_event(); other ids go to followRoute(), which finds the handler by
 * prefix and passes it the numbers that follow. Small template wrappers fit the item functions to
 * the common Handler signature, with or without closing the current screen first. Handlers that
 * open another screen dismiss the old one beforehand.
 */
#include "explore/modal_buttons.h"

#include <string_view>

#include "combat/fight/clock.h"
#include "explore/events/looting.h"
#include "items/equipment.h"
#include "items/screens/bag_screen.h"
#include "items/screens/chest_screen.h"
#include "items/screens/equipment_screen.h"
#include "items/screens/usable_screens.h"
#include "platform/controls.h"
#include "platform/timers.h"
#include "screen/abilities/ability_bar.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr int kSwitchAnimationDelay = 250;

// Leaving by this button settles the looting, which the plain "modal_done" does not do.
void closeChest() {
  dismissModal();
  payForLooting();
}

void closeMonsterSheet() {
  dismissModal();
  clearActiveAbility();
}

// The handlers of composite ids get the one or two values that follow the word.
using Handler = void (*)(int first, int second);

// The action is a template argument, not a captured value, so that each wrapper is an ordinary
// function whose address fits the constexpr table.
template <void (*Action)(ItemId)>
void onItem(ItemId item, int /*unused*/) {
  Action(item);
}

template <void (*Action)(ItemId)>
void closeThen(ItemId item, int /*unused*/) {
  dismissModal();
  Action(item);
}

template <void (*Take)(int, ItemId)>
void takeFromChest(int chest, ItemId item) {
  // Set before Take runs, so that it can already tell that the item comes from a chest.
  game.dng_equip_from_chest = true;
  Take(chest, item);
}

// The id carries the page first and the chest second, the reverse of the order in ShowContainer().
void turnChestPage(int page, int chest) {
  dismissModal();
  ShowContainer(chest, /*slide=*/false, page);
}

void describeWornItem(ItemId item) {
  showItemDescription(item, DescriptionMode::Equipment);
}

void describeChestItem(int /*chest*/, ItemId item) {
  dismissModal();
  showItemDescription(item, DescriptionMode::Chest);
  // Still at the chest: a turn that comes back meanwhile must not take the input from this screen.
  game.dng_in_chest = true;
}

void takeOff(ItemId item) {
  // The item comes off before the screen is rebuilt, so that ShowEquipped() shows the new state.
  unequipItem(item);
  dismissModal();
  checkEquippedWeapon();
  ShowEquipped();
}

void switchWeapon(ItemId item) {
  // A refused switch costs no turn and plays no animation. One that succeeds during a fight uses
  // up the player's turn.
  if (!wearFromBag(item, WeaponDelays::Keep)) return;
  if (game.combat > 0) skip_pc_turn(true);
  platform::after(kSwitchAnimationDelay, animateApplySwitch);
}

struct Route {
  std::string_view prefix;
  Handler handler;
};

// The first matching prefix wins. No entry now begins with another, so their order is free, but a
// new "equipall" placed after "equip" would never be reached.
constexpr Route kRoutes[] = {
    {"bag", takeFromChest<bagItem>},
    {"equip", takeFromChest<equipItemFromChest>},
    {"iequip", onItem<equipItemFromInventory>},
    {"ichoice", closeThen<ShowInventory>},
    {"iusable", closeThen<showUsableItems>},
    {"iswitch", closeThen<showSwitchableWeapons>},
    {"irunes", closeThen<showRuneInventory>},
    {"applyrune", onItem<applyRuneItemChoice>},
    {"cpage", turnChestPage},
    {"einfo", closeThen<describeWornItem>},
    {"info", describeChestItem},
    {"unequip", onItem<takeOff>},
    {"itrash", onItem<dropItemCheck>},
    {"useitem", closeThen<useItem>},
    {"switchweapon", closeThen<switchWeapon>},
};

void followRoute(std::string_view id) {
  const ButtonId values(id);
  for (const Route& route : kRoutes) {
    if (!id.starts_with(route.prefix)) continue;
    // Both numbers are passed every time; handlers for ids with a single value ignore the second.
    // An id that matches no route does nothing.
    route.handler(values.number(1), values.number(2));
    return;
  }
}

}  // namespace

void move_buttons_event(const ButtonEvent& event) {
  // Presses are ignored, as are releases that arrive when no modal screen is up.
  if (event.phase != platform::ButtonPhase::Release || !game.modal) return;
  if (event.id == "modal_done") {
    dismissModal();
  } else if (event.id == "modal_done_chest") {
    closeChest();
  } else if (event.id == "idenify_done") {
    closeMonsterSheet();
  } else {
    followRoute(event.id);
  }
}

}  // namespace hollowmere
