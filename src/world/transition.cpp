#include "world/transition.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/fight/clock.h"
#include "combat/magic/buff_store.h"
#include "explore/events/travel.h"
#include "platform/timers.h"
#include "screen/endings/achievements.h"
#include "shell/helpers/random.h"
#include "shell/launch/level_loading.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "shell/store/visit.h"
#include "world/areas.h"
#include "world/generation/driver.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/spawning.h"

namespace hollowmere {
namespace {

constexpr int kGenerationDelay = 100;
constexpr int kLevelSize = 40;
constexpr int kBlockedStairsPercent = 15;

LevelMode chooseMode(int mod, bool trap, bool fleeing) {
  if (trap) return LevelMode::Chute;
  const bool blocked = mod == 1 && (fleeing || chance(kBlockedStairsPercent));
  return blocked && game.current_area > 1 ? LevelMode::BlockedStairs : LevelMode::Ordinary;
}

void reportNewLevel() {
  if (game.walk.qv2_blocked_stairs == Blockage::Rocks) {
    status("Rocks fall from the ceiling, blocking your way back up.");
  } else if (game.walk.qv2_blocked_stairs == Blockage::Portcullis) {
    status("Portcullis slam down behind you.");
  }
  if (game.dng_power == kMaxDungeonPower) status("You sense a dark power growing.");
}

Pos arrivalCell(int mod, LevelMode mode) {
  if (mode == LevelMode::Chute) return getTrapChuteStart();
  return mod == -1 ? getStairsLoc() : getDngStartLoc();
}

// Stairs down can land on a monster's spot, and a pack can spread onto stairs. The arrival cell is
// cleared on the rows, before the new level is first saved, and such a monster goes where a fall
// could land, out of the way. The load's `makeWayForPlayer` is for what a relaunch or a charm
// leaves on the player's cell of a level in play, and puts it beside him.
void clearArrivalCell(AreaCell arrival) {
  for (const PlacedMob& mob : placedMobsIn(arrival.level)) {
    if (mob.at == arrival.at) movePlacedMob(mob.id, arrival.level, getTrapChuteStart());
  }
}

void d_qv2_createNewDungeonLevel(int mod, bool trap) {
  raiseStat("store_count", -1);
  clearLevelBuffs();
  const bool fleeing = game.combat > 0;
  if (fleeing) endCombat();
  game.modal = true;
  const LevelMode mode = chooseMode(mod, trap, fleeing);

  const AreaCell departure{game.current_area, game.adventurer};
  createRandomLevel(departure.level + mod, mode);
  reportNewLevel();
  const AreaCell arrival{game.current_area, arrivalCell(mod, mode)};
  clearArrivalCell(arrival);
  SaveDungeonLevel();

  game.current_area = departure.level;
  createAreaConnection(arrival, departure);
  movetoNewArea(arrival.level, arrival.at, /*handover=*/true);
}

}  // namespace

void createRandomLevel(AreaId depth, LevelMode mode) {
  game.current_area = depth;
  game.dng_power = std::clamp(depth - 1, 0, kMaxDungeonPower);
  game.dng_type = "random";
  setSetting("leader", 0);
  setStat("bigbad", -1);
  game.grid_maxX = kLevelSize;
  game.grid_maxY = kLevelSize;
  mapDungeonLevel(mode);
}

void qv2_createNewDungeonLevel(int mod, bool trap) {
  endVisit();
  setStat("portal_x", 0);
  setStat("portal_y", 0);
  const AreaId depth = game.current_area + mod;
  announce({.title = fmt::format("Creating Level {}", depth)});
  if (depth == 20) unlockAchievement("a_lvl20");
  if (depth == 50) unlockAchievement("a_lvl50");
  // A death or another departure in the meantime takes this one's place.
  platform::after(kGenerationDelay, [mod, trap, visit = game.visit] {
    if (game.visit == visit) d_qv2_createNewDungeonLevel(mod, trap);
  });
}

}  // namespace hollowmere
