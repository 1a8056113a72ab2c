/*
 * Brings the current area onto the screen. loadDungeonLevel shows an announcement and, after a
 * delay, goes on to finishLoadingLevel, which loads the map, puts the player on a valid cell and
 * calls showArea to draw it all. setupInitialArea enters the same path directly, with a newly
 * created hamlet.
 */
#include "shell/launch/level_loading.h"

#include <fmt/format.h>

#include "explore/fog.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/figure.h"
#include "screen/play/panel.h"
#include "shell/helpers/widgets.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/save_tables.h"
#include "shell/store/settings.h"
#include "shell/store/visit.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

// No area is built anywhere near this large; a greater size is damage.
constexpr int kLargestAreaSize = 100;
constexpr int kUnknownAreaSize = 25;
constexpr Pos kSafeHamletCell{9, 11};

// Width and height stand or fall together: 40 by 0 is traced as an error and gives 25 by 25, not
// 40 by 25.
void loadAreaSize() {
  const auto isSound = [](int size) { return size >= 1 && size <= kLargestAreaSize; };
  const AreaInfo info = areaInfo(game.current_area);
  const bool isKnown = isSound(info.width) && isSound(info.height);
  if (!isKnown) {
    platform::trace(fmt::format("Error grabing area_info for area: {}", game.current_area));
  }
  game.grid_maxX = isKnown ? info.width : kUnknownAreaSize;
  game.grid_maxY = isKnown ? info.height : kUnknownAreaSize;
}

Pos safeCell() {
  if (game.current_area == kStartArea) return kSafeHamletCell;
  const Pos stairs = getStairsLoc();
  // Cells count from 1, so an x of 0 means that there are no stairs to stand on.
  return stairs.x > 0 ? stairs : getDngStartLoc();
}

// The player row follows at the first step.
void keepPlayerOnGrid() {
  if (onGrid(game.adventurer)) return;
  platform::trace(fmt::format("A={},{}", game.adventurer.x, game.adventurer.y));
  platform::trace(fmt::format("M={},{} l={}", game.grid_maxX, game.grid_maxY, game.current_area));
  game.adventurer = safeCell();
}

}  // namespace

void announce(const Announcement& announcement) {
  dismissModal();
  openScreen();
  if (announcement.logo) drawLogo();
  game.DungeonModal.insert(getLabel({5, announcement.top, 310, announcement.size},
                                    announcement.size, Align::Center, announcement.colour,
                                    announcement.title, Font::Typewriter));
  // An announcement without a body is just its title, with the logo if asked for.
  if (announcement.body.empty()) return;
  game.DungeonModal.insert(
      platform::newWrappedText(announcement.body, {30, 250}, 40, {.size = 13}));
}

void loadDungeonLevel() {
  announce({.title = "Loading Area", .colour = {0, 255, 0}});
  platform::after(kAnnouncementDelay, [] {
    // Tested when the timer fires, not when it is set, because the character may have died in
    // between.
    if (!game.pc_is_dead) finishLoadingLevel();
  });
}

void loadAreaMap() {
  loadAreaSize();
  GetDungeonLevel();
  GetDungeonFog();
}

void finishLoadingLevel() {
  // A damaged save may have lost the hamlet while the character was below.
  if (game.current_area == kStartArea && !isAreaSaved(kStartArea)) createStartingArea();
  loadAreaMap();
  // Must come before showArea, which draws the adventurer at this position.
  keepPlayerOnGrid();
  showArea();
  // Reached only once the area has been shown, so a load that breaks off earlier leaves the count
  // standing.
  setSetting("tries", 0);
}

void showArea() {
  getDngLevelCache();
  makeWayForPlayer();
  beginVisit();
  fogAll();
  setup_dungeon_panel();
  drawAdventurer();
  revealArea();
  // Takes down the loading announcement, once the area behind it has been drawn.
  dismissModal();
  setupPCStats();
}

void setupInitialArea() {
  // The mark stays set until the area has been loaded and shown, so a start that is cut short
  // leaves it behind.
  markAreaBuilding(game.current_area);
  setAdventurerXY(createStartingArea());
  finishLoadingLevel();
  markAreaBuilt();
}

}  // namespace hollowmere
