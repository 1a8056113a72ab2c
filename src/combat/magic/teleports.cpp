#include "combat/magic/teleports.h"

#include <vector>

#include "combat/fight/combatants.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "explore/events/travel.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/turns.h"
#include "explore/view/map_view.h"
#include "platform/timers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

constexpr int kPlayerBlinkRadius = 5;
constexpr int kMonsterBlinkRadius = 4;
constexpr Pos kTownPortalCell{10, 10};

void blinkPlayerTo(Pos cell) {
  setAdventurerXY(cell);
  const Node blackout = platform::newRect(platform::kWholeScreen, {.fill = platform::kBlack});
  platform::tween(blackout, {.delay = 100, .time = 500, .alpha = 0, .removeAtEnd = true});
  revealFog();
  revealArea();
}

void blinkMobTo(CombatantId mob, Pos cell) {
  setMobPosition(mob, cell);
  refreshDungeonMobs();
}

// Whether the target coming down on the cell would share it with the player: a monster there would
// hide under the figure, out of reach of a tap. The pet belongs there.
bool wouldPutMonsterUnderPlayer(CombatantId target, Pos cell) {
  const CombatantId there = getMobXY(cell);
  if (target == kPlayer) return there > kPlayer && !isPet(there);
  return there == kPlayer && !isPet(target);
}

// Any other open cell will do, even one on which another monster stands.
void blinkNearby(CombatantId target) {
  std::vector<Pos> cells = cellsAround(
      combatant(target).pos, target == kPlayer ? kPlayerBlinkRadius : kMonsterBlinkRadius);
  std::erase_if(cells, [target](Pos cell) {
    return blockXY(cell) != Block::Free || wouldPutMonsterUnderPlayer(target, cell);
  });
  if (cells.empty()) return;
  if (target == kPlayer) {
    blinkPlayerTo(pickOne(cells));
  } else {
    blinkMobTo(target, pickOne(cells));
  }
}

// `wayBack` is where the town portal leads from now on.
void leaveForTown(Pos arrival, AreaCell wayBack) {
  clearLevelBuffs();
  setStat("portal_x", wayBack.at.x);
  setStat("portal_y", wayBack.at.y);
  setStat("portal_level", wayBack.level);
  movetoNewArea(kStartArea, arrival);
}

}  // namespace

void castTeleport(CombatantId target, bool blink) {
  checkCombat();
  if (game.combat > 0 || blink) {
    blinkNearby(target);
  } else if (game.current_area == kStartArea) {
    status("You cannot create a portal in town.");
  } else {
    TeleportToTown();
  }
}

void TeleportToTown() {
  if (game.current_area == kStartArea) return;
  leaveForTown(kTownPortalCell, {.level = game.current_area, .at = game.adventurer});
}

void TeleportToDungeon() {
  const Pos cell{getStat("portal_x"), getStat("portal_y")};
  if (cell.x > 0) {
    movetoNewArea(getStat("portal_level"), cell);
  } else {
    status("The portal went nowhere.");
  }
}

void PCWinTeleportToTown() {
  // A winner can already be in town, after the rebuild from an error, and must still be let go on.
  if (game.current_area == kStartArea && getStat("winning") == 0) return;
  leaveForTown(kStartCell, {});
  setStat("winning", 0);
}

}  // namespace hollowmere
