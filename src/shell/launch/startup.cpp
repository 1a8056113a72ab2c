/*
 * Brings the program from nothing to the point where a saved game can be resumed. `launchGame`
 * resets the shared `game` state, fills it with device facts, databases, settings and layers, then
 * registers the listeners and leaves the rest to a timer. From then on the system listener saves
 * the fog when the game is suspended or closed during a visit.
 */
#include "shell/launch/startup.h"

#include "explore/fog.h"
#include "platform/database.h"
#include "platform/game_service.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "screen/endings/achievements.h"
#include "screen/play/toggles.h"
#include "shell/helpers/text.h"
#include "shell/launch/resume.h"
#include "shell/launch/touch.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr std::string_view kSaveFile = "data.db";
constexpr std::string_view kContentFile = "resources.db";
constexpr int kStartDelay = 100;

// Bottom to top.
constexpr Node AppState::*kLayers[] = {
    &AppState::DungeonSpecials,  &AppState::DungeonObjects,    &AppState::DungeonDraw,
    &AppState::DungeonMobs,      &AppState::DungeonAdventurer, &AppState::DungeonPCHighlight,
    &AppState::DungeonAbilities, &AppState::DungeonUI,         &AppState::DungeonAdventurerBtn,
    &AppState::DungeonMiniMap,   &AppState::DungeonStatus,     &AppState::DungeonMobStatus,
    &AppState::DungeonPCStatus,  &AppState::DungeonEffects,    &AppState::DungeonDescription,
    &AppState::DungeonModal,     &AppState::DungeonModalText,
};

bool openDatabases() {
  platform::excludeFromBackup(kSaveFile);
  game.db = platform::openSave(kSaveFile);
  game.data_db = platform::openShippedDatabase(kContentFile);
  // Both databases are required. If either is null, `launchGame` returns before it registers a
  // listener or starts the timer, so `setupDungeon` does not run.
  return game.db != nullptr && game.data_db != nullptr;
}

// A missing setting reads as -1, which leaves sound and minimap on and the view normal.
void applySettings() {
  ensureSettingsTable();
  game.dng_sound_on = getSetting("sound") != 0;
  game.dng_mini_map = getSetting("minimap") != 0;
  setViewExpanded(game.is_ipad && getSetting("map_expand") == 1);
}

void createLayers() {
  game.DungeonScreen = platform::newGroup();
  // The order of insertion is the stacking order, so moving an entry in `kLayers` changes what
  // covers what. All layers are children of `DungeonScreen`.
  for (const auto layer : kLayers) game.*layer = game.DungeonScreen.insert(platform::newGroup());
}

// Every commit has saved the fog that its callback uncovered; leaving the game saves it once more.
void saveZTStatus() {
  if (game.is_android) {
    clearFogQueue();
  } else {
    SaveFogLevel();
  }
}

void onSystemEvent(platform::SystemEvent event) {
  switch (event) {
    case platform::SystemEvent::Start:
      if (!game.is_android) platform::initGameService(allAchievements());
      break;
    case platform::SystemEvent::Suspend:
    case platform::SystemEvent::Exit:
      platform::trace("Save State");
      // Without a visit, as on the main menu, there is no area in play whose fog needs saving.
      if (isVisiting()) saveZTStatus();
      break;
    case platform::SystemEvent::Resume: break;
  }
}

}  // namespace

void launchGame() {
  game = {};
  game.is_ipad = strpos(platform::deviceModel(), "iPad") > 0;
  game.is_android = platform::platformName() == "Android";
  if (!openDatabases()) return;

  applySettings();
  loadStats();
  createLayers();
  game.dng_s_footstep = platform::loadSound("sound/footstep.mp3");
  seedRandom(static_cast<std::uint64_t>(platform::clockSeconds()));

  platform::setTouchListener(onTouch);
  platform::setSystemListener(onSystemEvent);
  platform::setCommitListener(saveUncoveredFog);
  // Must stay behind the steps above: `setupDungeon` may resume a game straight away, which needs
  // the stats loaded and the layers in place.
  platform::after(kStartDelay, setupDungeon);
}

}  // namespace hollowmere
