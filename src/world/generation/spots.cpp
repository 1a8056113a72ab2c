/*
 * Collects the cells that the walk picks for monsters, chests and traps, then hands the chests and
 * traps to their makers by kind; the list of monster cells is read elsewhere.
 */
#include "world/generation/spots.h"

#include "shell/store/game_state.h"
#include "world/chests.h"
#include "world/fixtures.h"

namespace hollowmere {

void getDungeonMob(Pos at) {
  game.walk.dng_mobs.push_back(at);
}

void getChest(Pos at) {
  game.walk.dng_specials.push_back({at, SpotKind::Chest});
}

void getTrap(Pos at, SpotKind kind) {
  game.walk.dng_specials.push_back({at, kind});
}

void getSpecials() {
  for (const SpecialSpot& spot : game.walk.dng_specials) {
    switch (spot.kind) {
      case SpotKind::Chest: getDungeonChest(spot.at); break;
      case SpotKind::CorridorTrap: getDungeonTrap(spot.at); break;
      case SpotKind::RoomTrap: makeRoomTrap(spot.at); break;
    }
  }
}

}  // namespace hollowmere
