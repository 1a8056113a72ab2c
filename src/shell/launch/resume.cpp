#include "shell/launch/resume.h"

#include <algorithm>

#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/teleports.h"
#include "explore/action_mode.h"
#include "items/equipment.h"
#include "items/loot/consumables.h"
#include "platform/alerts.h"
#include "platform/database.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "shell/launch/level_loading.h"
#include "shell/menus/main_menu.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/player_row.h"
#include "shell/store/save_tables.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "world/generation/driver.h"
#include "world/grid.h"
#include "world/spawning.h"

namespace hollowmere {
namespace {

// What the launch counter must reach for each road.
constexpr int kRebuildAt = 3;
constexpr int kGiveUpAt = 5;

constexpr int kActionModeDelay = 4000;
// In ticks. No fight lasts anywhere near this long; a later tick is damage.
constexpr int kLongestFight = 100'000'000;

// Commits at once, so that a crash in the rest of this launch is counted too.
std::int64_t raiseLaunchCounter() {
  const std::int64_t tries = std::int64_t{std::max(getSetting("tries"), -1)} + 1;
  setSetting("tries", tries);
  platform::commitEarly();
  return tries;
}

void restoreCharacter(const PlayerRow& saved) {
  game.character_name = saved.name;
  // Also in the hamlet, for a portal may lead back to the saved level.
  game.dng_power = std::clamp(saved.dng_power, 0, kMaxDungeonPower);
  setupPCEffects();
  applyActionMode();
}

// For a fight that cannot go on, above all one with the monsters of an area that is built anew.
void abandonFight(int savedTick) {
  rebaseBuffs(std::max(savedTick, 0), kNobody);
  clearPlayerNextAttack();
  removeAllCombatants();
  setCombat(0);
}

// A fight that has lost the player's row would never give the turn back.
void restoreFight(int savedTick) {
  if (savedTick <= 0) return;
  if (savedTick > kLongestFight || !isMobInCombat(kPlayer)) return abandonFight(savedTick);
  game.combat = savedTick;
  loadOncePerCombat();
}

void resumeFromError() {
  const PlayerRow saved = readPlayerRow();
  restoreCharacter(saved);
  abandonFight(saved.combat);
  // The way home after a victory ends here as well.
  setStat("winning", 0);
  setupInitialArea();
}

void buildFromError() {
  announce({.title = "Error Loading Last Game",
            .size = 20,
            .body = "An attempt will be made to recreate the last major area the character "
                    "visited."});
  platform::after(kAnnouncementDelay, resumeFromError);
}

// The repaired level has the size that the grid has at launch, with the player at its centre.
void createDungeonLevel() {
  markAreaBuilding(game.current_area);
  if (game.combat > 0) abandonFight(game.combat);
  game.adventurer = getDngStartLoc();
  game.dng_type = "random";
  mapDungeonLevel();
  SaveDungeonLevel();
  showArea();
  markAreaBuilt();
}

void MakeDungeonLevel() {
  platform::trace("Error Detected");
  announce({.title = "Creating Dungeon Level", .top = 100, .logo = false});
  platform::after(kAnnouncementDelay, createDungeonLevel);
}

void setup_dungeon_resume() {
  const PlayerRow saved = readPlayerRow();
  const bool isInDungeon = saved.current_area > kStartArea;
  const bool hasMap = isAreaSaved(saved.current_area);
  if (!hasMap && !isInDungeon) {
    buildFromError();
    return;
  }

  game.adventurer = saved.cell;
  game.current_area = saved.current_area;
  restoreFight(saved.combat);
  restoreCharacter(saved);

  if (isInDungeon && getStat("winning") != 0) {
    // Leaving a level saves its fog, so it must be in memory.
    loadAreaMap();
    PCWinTeleportToTown();
  } else if (hasMap) {
    setStat("winning", 0);
    loadDungeonLevel();
  } else {
    MakeDungeonLevel();
  }
}

void giveUpSavedGame() {
  deleteSavedMap();
  platform::showAlert(
      {.title = "Error", .message = "An unrecoverable error was detected with the previous game."});
  mainMenu(false);
}

}  // namespace

void setupDungeon() {
  setupDB();
  if (!isGameSaved()) {
    mainMenu(false);
    return;
  }
  restoreMissingTables();
  renameOldHealingPotions();
  const std::int64_t tries = raiseLaunchCounter();
  if (tries < kRebuildAt) {
    setup_dungeon_resume();
  } else if (tries < kGiveUpAt) {
    buildFromError();
  } else {
    giveUpSavedGame();
  }
}

void applyActionMode() {
  game.qv2_action = getStat("qv2_action") == 1;
  if (game.qv2_action) platform::after(kActionModeDelay, start_timer);
}

}  // namespace hollowmere
