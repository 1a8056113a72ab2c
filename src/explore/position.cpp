/*
 * Measures distance and direction from the player's cell, and moves that cell together with the
 * combat records that mirror it.
 */
#include "explore/position.h"

#include <algorithm>
#include <cstdlib>

#include "combat/magic/pets.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/player_row.h"

namespace hollowmere {

int getDistance(Pos from, Pos to) {
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

int getDistance(Pos cell) {
  return getDistance(cell, game.adventurer);
}

void setAdventurerXY(Pos cell) {
  // The old cell must be kept before it is overwritten: spike traps rise there. Setting the same
  // cell again makes both equal, which means no last step.
  game.adv_last = game.adventurer;
  game.adventurer = cell;
  if (CombatRecord* player = findCombatant(kPlayer)) {
    player->pos = cell;
    if (CombatRecord* pet = findCombatant(petId())) pet->pos = cell;
  }
  savePlayerPosition();
}

Pos move_to_xy(Direction direction) {
  return game.adventurer + stepOf(direction);
}

Direction getButtonFromID(CombatantId id) {
  return directionOfStep(combatant(id).pos - game.adventurer);
}

}  // namespace hollowmere
