/*
 * Switches sound, minimap and map size, keeping the live value in the game state and a copy in the
 * settings. The size switch sets the new geometry at once and leaves the redraw to a scheduled
 * resetScreenZoom, which needs that geometry for the tap boxes and the figure.
 */
#include "screen/play/toggles.h"

#include "explore/view/map_view.h"
#include "explore/view/minimap.h"
#include "platform/system.h"
#include "screen/layers.h"
#include "screen/play/figure.h"
#include "screen/play/panel.h"
#include "shell/launch/level_loading.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/settings.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

// `playerCell` counts from 1. The two windows cover nearly the same space: 320 by 352 and 312 by
// 336.
struct ViewLayout {
  int cellSize;
  int columns;
  int rows;
  Pos playerCell;
};

constexpr ViewLayout kNormalView{.cellSize = 32, .columns = 10, .rows = 11, .playerCell = {5, 6}};
constexpr ViewLayout kExpandedView{.cellSize = 24, .columns = 13, .rows = 14, .playerCell = {7, 7}};

void resetScreenZoom() {
  dismissModal();
  setupGridButtons();
  revealArea();
  drawAdventurer();
}

}  // namespace

void soundSwitch(bool on) {
  game.dng_sound_on = on;
  setSetting("sound", on ? 1 : 0);
}

void miniMapSwitch() {
  game.dng_mini_map = !game.dng_mini_map;
  setSetting("minimap", game.dng_mini_map ? 1 : 0);
  if (game.dng_mini_map) {
    // Without a saved game the flag and the setting still change, but nothing is drawn.
    if (isGameSaved()) drawMiniMap();
    platform::trace("turn mini map on");
  } else {
    clearMiniMap();
    platform::trace("turn mini map off");
  }
}

void zoomSwitch() {
  announce({.title = "Resizing Graphics", .top = 100, .logo = false});
  setViewExpanded(!isViewExpanded());
  setSetting("map_expand", isViewExpanded() ? 1 : 0);
  if (isGameSaved()) afterDuringVisit(100, resetScreenZoom);
}

void setViewExpanded(bool expanded) {
  const ViewLayout& layout = expanded ? kExpandedView : kNormalView;
  game.grid_lengthx = layout.cellSize;
  game.grid_lengthy = layout.cellSize;
  game.grid_width = layout.columns;
  game.grid_height = layout.rows;
  game.grid_adv_x = layout.playerCell.x;
  game.grid_adv_y = layout.playerCell.y;
  // In the normal view {5, 6} gives 128, 160 plus the grid's offset, which must already be set.
  game.adventurer_pos = {(game.grid_adv_x - 1) * game.grid_lengthx + game.grid_offsetx,
                         (game.grid_adv_y - 1) * game.grid_lengthy + game.grid_offsety};
}

bool isViewExpanded() {
  // No flag is stored. The cell size tells the views apart, so the two layouts must differ in it.
  return game.grid_lengthx == kExpandedView.cellSize;
}

}  // namespace hollowmere
