/*
 * Runs one action for each button that is let go. The id is looked up in a table of exact names
 * first, and an id that misses there is tried as a choice of class or race by its prefix; one that
 * fits nothing is ignored. Entries that replace a screen dismiss the modal before they open the
 * next one.
 */
#include "shell/menus/menu_buttons.h"

#include <algorithm>

#include "build_config.h"
#include "combat/magic/teleports.h"
#include "platform/system.h"
#include "screen/endings/achievements.h"
#include "screen/endings/scores.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/toggles.h"
#include "shell/menus/creation.h"
#include "shell/menus/main_menu.h"

namespace hollowmere {
namespace {

void openMainMenu() {
  dismissModal();
  mainMenu(false);
}

void openHelpWebsite() {
  platform::openUrl(kHelpPageAddress);
}

void openCindervale() {
  platform::openUrl(kCindervalePageAddress);
}

// Closes the screen that is up and goes on with `Next`.
template <void (*Next)()>
void closeAnd() {
  dismissModal();
  Next();
}

// The flip runs between the closing and the opening, so the settings screen comes up with the new
// value already in force.
void changeSetting(void (*flip)()) {
  dismissModal();
  flip();
  zt_settings();
}

constexpr MenuAction kActions[] = {
    {"resume_a", dismissModal},
    {"start_dungeon", [] { startNewDungeon(/*actionMode=*/false); }},
    {"start_action", [] { startNewDungeon(/*actionMode=*/true); }},
    {"after_race", [] { chooseClass_cc(); }},
    {"after_class", zt_nameCharacter},
    {"new_dungeon", beginAdventure},
    {"settings", closeAnd<zt_settings>},
    {"help", openHelpWebsite},
    {"cindervale", openCindervale},
    {"modal_done", openMainMenu},
    {"high_scores", closeAnd<highScores>},
    {"clearhighscores", askToClearHighScores},
    {"show_leaderboards", zt_showLeaderboards},
    {"game_over", openMainMenu},
    {"pc_win", closeAnd<PCWinTeleportToTown>},
    {"minimap", [] { changeSetting(miniMapSwitch); }},
    {"soundon", [] { changeSetting([] { soundSwitch(true); }); }},
    {"soundoff", [] { changeSetting([] { soundSwitch(false); }); }},
    {"zoom", [] { changeSetting(zoomSwitch); }},
};

}  // namespace

void mm_buttons_event(const platform::ButtonEvent& event) {
  if (event.phase != platform::ButtonPhase::Release) return;
  // The whole id has to match here. The prefixes are tried only after a miss, so an entry of the
  // table that began with "class" or "race" would win over them.
  const MenuAction* action = std::ranges::find(kActions, event.id, &MenuAction::id);
  if (action != std::end(kActions)) {
    action->run();
  } else if (event.id.starts_with("class")) {
    chooseClass_cc(ButtonId(event.id).text(1));
  } else if (event.id.starts_with("race")) {
    chooseRace(ButtonId(event.id).text(1));
  }
}

}  // namespace hollowmere
