/*
 * Shows the in-game menu and carries out what its buttons ask for. showInGameMenu builds the rows
 * from kMenuRows and gives each button ingamemenu_event as its handler, which looks the id up in
 * kMenuActions, closes the open screen and runs the action. Nothing but the id joins the two
 * tables. Ending the character passes through two questions before pcRIP is reached.
 */
#include "screen/play/game_menu.h"

#include <algorithm>
#include <string_view>
#include <vector>
#include "explore/events/questions.h"
#include "items/screens/bag_screen.h"
#include "items/screens/equipment_screen.h"
#include "items/screens/usable_screens.h"
#include "screen/abilities/ability_bar.h"
#include "screen/endings/achievements.h"
#include "screen/endings/endings.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/sheets/character_sheet.h"
#include "shell/helpers/widgets.h"
#include "shell/menus/main_menu.h"
#include "shell/store/game_state.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

struct MenuRow {
  std::string_view id;
  std::string_view caption;
  std::string_view icon;
};

constexpr MenuRow kMenuRows[] = {
    {"mainmenu", "Main Menu", "graphics/buttons/igm_mm_btn.png"},
    {"achievements", "Achievements", "graphics/buttons/checkmark.png"},
    {"suicide", "Suicide", "graphics/buttons/rip.png"},
    {"settings", "Settings", "graphics/buttons/wrench.png"},
    {"identify_m", "Identify", "graphics/buttons/identify_m.png"},
    {"exit", "Exit", "graphics/buttons/igm_back.png"},
};

constexpr double kMenuWidth = 175;
constexpr double kMenuBottom = 470;
constexpr double kRowStep = 46;

void getInGameMenuButton(const MenuRow& row, Box box) {
  const Node layer = game.DungeonModalText;
  // The button has an invisible image and only takes the touch; caption and icon are drawn
  // separately over its box.
  layer.insert(getButton(row.id, box.centre(), box.width, box.height, ingamemenu_event,
                         {.image = kInvisibleButton}));
  drawText(layer, {box.x + 37, box.y + 8}, 14, platform::kWhite, row.caption);
  drawIcon(layer, row.icon, {box.x + 15, box.y + 20}, 30);
}

void suicideOnComplete2() {
  // Set before the call, so that the cause is in place when pcRIP runs.
  game.killed_by = "his own hand";
  pcRIP();
}

void secondchance() {
  askYesNo("Suicide", "There's no going back from this. Are you sure?", suicideOnComplete2);
}

void suicideOnComplete() {
  afterDuringVisit(500, secondchance);
}

void askAboutSuicide() {
  askYesNo("Suicide", "Do you want to stop playing this character?", suicideOnComplete);
}

// An id that is missing here makes its button do nothing. "exit" has an empty action because
// closing the screen, which the dispatcher does for every id in this table, is all it needs.
constexpr MenuAction kMenuActions[] = {
    {"exit", [] {}},
    {"mainmenu", [] { mainMenu(); }},
    {"achievements", zt_showAchievements},
    {"suicide", askAboutSuicide},
    {"settings", zt_settings},
    {"identify_m", activateIdentify},
    {"character_n", showCharacter},
    {"equipment_n", ShowEquipped},
    {"bag_n", [] { ShowInventory(); }},
    {"use", [] { showUsableItems(); }},
    {"switchweapons", [] { showSwitchableWeapons(); }},
    {"showrunes", [] { showRuneInventory(); }},
};

}  // namespace

void showInGameMenu(bool slide) {
  std::vector<MenuRow> rows;
  for (const MenuRow& row : kMenuRows) {
    if (!game.is_android || row.id != "achievements") rows.push_back(row);
  }
  // The menu is anchored at its lower edge: six rows make 276 and start at 194, five rows make 230
  // and start at 240.
  const double height = kRowStep * static_cast<double>(rows.size());
  double top = kMenuBottom - height;

  openVeiledScreen();
  drawPanel(game.DungeonModalText, {0, top - 10, kMenuWidth, height + 10}, platform::kBlack);
  for (const MenuRow& row : rows) {
    getInGameMenuButton(row, {10, top + 3, 155, 40});
    top += kRowStep;
  }
  if (slide) slideIn(game.DungeonModalText, kMenuWidth, 100);
}

void ingamemenu_event(const ButtonEvent& event) {
  if (event.phase != platform::ButtonPhase::Release) return;
  const MenuAction* action = std::ranges::find(kMenuActions, event.id, &MenuAction::id);
  if (action == std::end(kMenuActions)) return;
  // Closing comes before the action, since an action such as showCharacter opens a screen of its
  // own, which would otherwise be dismissed at once. An unknown id has already returned and leaves
  // the screen open.
  dismissModal();
  action->run();
}

}  // namespace hollowmere
