// What combat, wandering and drawing need to know of one combatant, as the level cache holds it.
#pragma once

#include <string>

#include "shell/helpers/types.h"
#include "shell/store/combat_values.h"

namespace hollowmere {

struct CombatRecord : CombatValues {
  CombatantId id = kPlayer;
  Pos pos;
  int spell_to_hit = 0;

  // Monsters only: the player's health and energy are the stats "c_hp" and "c_stamina".
  std::string monster_id;
  std::string file;  // The whole path of the image.
  int size = 0;
  Node graphic_id;    // The sprite, once the map has drawn it.
  Node posed_sprite;  // The same sprite, while it stands in its casting pose.
  int chp = 0;
  int c_stamina = 0;
  bool alive = false;  // As of the last rebuild of the cache.
};

}  // namespace hollowmere
