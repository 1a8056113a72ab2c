/*
 * Draws the main menu and the settings screen, both into the modal layer. Each is built from what
 * `game` and the save hold at that moment: whether a game is saved decides which rows and which
 * foot button appear, and the switches show the current flags. Nothing is changed here; a tap
 * passes its id to `mm_buttons_event`.
 */
#include "shell/menus/main_menu.h"

#include "platform/timers.h"
#include "screen/pieces.h"
#include "screen/play/toggles.h"
#include "shell/helpers/widgets.h"
#include "shell/menus/menu_buttons.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"

namespace hollowmere {
namespace {

struct MenuRow {
  std::string_view id;
  std::string_view icon;
  std::string_view caption;
  double size = 20;
};

// This table and the next must have the same number of rows, because `mainMenu` places the lower
// rows two pitches down whichever of them is drawn.
constexpr MenuRow kRowsWithSavedGame[] = {
    {"resume_a", "graphics/buttons/resume_adventure.png", "Resume Adventure"},
    {"settings", "graphics/buttons/wrench.png", "Settings"},
};
constexpr MenuRow kRowsWithoutSavedGame[] = {
    {"start_dungeon", "graphics/buttons/hardcore.png", "New Adventure"},
    {"start_action", "graphics/buttons/action_mode.png", "Action Mode"},
};
constexpr MenuRow kLowerRows[] = {
    {"high_scores", "graphics/buttons/blueribbon.png", "High Scores"},
    {"help", "graphics/buttons/qmark.png", "Online Help"},
    {"cindervale", "cindervale.png", "Dungeons of Cindervale", 18},
};

constexpr double kFirstRowCentre = 225;
// Buttons are 45 high, which leaves a gap of 10. The five rows are centred at 225, 280, 335, 390
// and 445.
constexpr double kRowPitch = 55;

constexpr char kCheckedBox[] = "graphics/buttons/check.png";
constexpr char kEmptyBox[] = "graphics/buttons/uncheck.png";

void drawMenuRows(std::span<const MenuRow> rows, double y) {
  const Node layer = game.DungeonModal;
  for (const MenuRow& row : rows) {
    layer.insert(getButton(row.id, {160, y}, 250, 45, mm_buttons_event, {.image = kPlainButton}));
    drawIcon(layer, row.icon, {56, y}, 35);
    // Text is placed by its top edge while `y` is the row's centre, hence the step up by half a
    // line. This keeps the smaller caption of size 18 level with its icon.
    drawText(layer, {90, y - row.size * platform::kLineHeight / 2}, row.size, platform::kWhite,
             row.caption);
    y += kRowPitch;
  }
}

void drawSwitch(std::string_view label, double top, bool on, std::string_view id) {
  game.DungeonModal.insert(getLabel({10, top, 150, 20}, 20, Align::Right, platform::kWhite, label));
  game.DungeonModal.insert(
      getButton(id, {200, top + 10}, 35, 35, mm_buttons_event,
                {.image = on ? kCheckedBox : kEmptyBox, .pressedImage = kEmptyBox}));
}

}  // namespace

void mainMenu(bool slide) {
  openScreen();
  drawLogo();
  drawMenuRows(isGameSaved() ? kRowsWithSavedGame : kRowsWithoutSavedGame, kFirstRowCentre);
  drawMenuRows(kLowerRows, kFirstRowCentre + 2 * kRowPitch);
  if (slide) slideIn(game.DungeonModal, platform::kScreenWidth, 150);
}

void zt_settings() {
  openScreen();
  drawLogo();
  drawPanel(game.DungeonModal, {5, 180, 310, 220}, grey(24), 8);
  // The sound id names the state that a tap leads to, so it has to be chosen from the current
  // flag. "minimap" and "zoom" are the same in both states.
  drawSwitch("Sound:", 230, game.dng_sound_on, game.dng_sound_on ? "soundoff" : "soundon");
  drawSwitch("Minimap:", 280, game.dng_mini_map, "minimap");
  // Offered under the same condition as in `applySettings`, which ignores a stored "map_expand" on
  // other devices.
  if (game.is_ipad) drawSwitch("Expand:", 330, isViewExpanded(), "zoom");

  if (isGameSaved()) {
    drawFootButton("resume_a", "Resume Adventuring", mm_buttons_event);
  } else {
    drawFootButton("modal_done", "Main Menu", mm_buttons_event);
  }
}

}  // namespace hollowmere
