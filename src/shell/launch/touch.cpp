/*
 * Turns a touch into a button id by searching the hit boxes, then runs the action that belongs to
 * the id. `onTouch` does the filtering and `processButton` the dispatch, so a direct caller of
 * `processButton` bypasses the checks for a modal screen and a running visit.
 */
#include "shell/launch/touch.h"

#include <algorithm>

#include "explore/direction.h"
#include "explore/map_taps.h"
#include "explore/turns.h"
#include "items/screens/usable_screens.h"
#include "screen/abilities/ability_bar.h"
#include "screen/pieces.h"
#include "screen/play/game_menu.h"
#include "screen/sheets/character_sheet.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr std::string_view kAbilityPrefix = "ability";

// The first list that holds the point decides. Within it the last box wins, which gives the
// overlap of two map cells' boxes to the cell that the point lies in.
std::optional<std::string> buttonAt(Point point) {
  // The order is the priority: a main button or ability button that covers part of the map takes
  // the touch before the cell beneath it.
  for (const auto* boxes : {&game.main_buttons, &game.ability_buttons, &game.grid_buttons}) {
    const auto hit = std::find_if(boxes->rbegin(), boxes->rend(),
                                  [&](const HitBox& button) { return button.box.contains(point); });
    if (hit != boxes->rend()) return hit->id;
  }
  return std::nullopt;
}

void chooseHealthPotion() {
  if (getStat("health_potions") < 1) {
    status("You do not have any health potions.");
  } else {
    activateHealthPotion();
  }
}

void turnAbilityPage(int page) {
  game.ability_button_page = page;
  getAbilityButtons();
}

void chooseAbility(int entry) {
  activateAbility(entry);
  if (entry > kAbilitiesOnFirstPage) getAbilityButtons();
}

}  // namespace

void onTouch(const platform::TouchEvent& event) {
  if (game.modal || !isVisiting() || event.phase != platform::TouchPhase::Began) return;
  // The id is an owned copy, so it stays valid even if the action rebuilds the button lists.
  if (const std::optional<std::string> id = buttonAt(event.at)) processButton(*id);
}

void processButton(std::string_view id) {
  if (id == "ingamemenu") {
    showInGameMenu(true);
  } else if (id == "character") {
    showCharacter();
  } else if (id == "health_potion") {
    chooseHealthPotion();
  } else if (id == "use") {
    showUsableItems();
  } else if (id == "abilities-right") {
    turnAbilityPage(2);
  } else if (id == "abilities-left") {
    turnAbilityPage(1);
  } else if (id.starts_with(kAbilityPrefix)) {
    // At most two characters are read after the prefix: "ability7" gives 7 and "ability12" gives
    // 12. The page buttons do not match this prefix, since "abilities" has an "i" where "ability"
    // has its "y".
    chooseAbility(toInt(id.substr(kAbilityPrefix.size(), 2)));
  } else if (id.starts_with("grid")) {
    const ButtonId cell(id);
    gridTouch(cell.number(1), cell.number(2));
  } else {
    // Any id not matched above is taken for a direction, so a new button needs its own branch
    // before this one.
    moveAdventurer(directionFromId(id));
  }
}

}  // namespace hollowmere
