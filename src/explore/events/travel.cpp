#include "explore/events/travel.h"

#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "explore/position.h"
#include "platform/timers.h"
#include "screen/layers.h"
#include "shell/launch/level_loading.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr int kLoadDelay = 100;

void leaveMonstersBehind() {
  endVisit();
  if (game.combat > 0) {
    removeAllCombatants();
    endCombat();
  }
  SaveLevelCache();
}

}  // namespace

void leaveDungeonLevel() {
  leaveMonstersBehind();
  SaveFogLevel();
}

void movetoNewArea(AreaId area, Pos cell, bool handover) {
  if (handover) {
    leaveMonstersBehind();
  } else {
    leaveDungeonLevel();
    // A yes answered over a screen leads away from under it: the screen goes at once, and no tap
    // acts before the next area is drawn.
    dismissModal();
    game.modal = true;
  }
  game.current_area = area;
  setAdventurerXY(cell);
  platform::after(kLoadDelay, loadDungeonLevel);
}

}  // namespace hollowmere
