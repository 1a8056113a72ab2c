// What combat, wandering and drawing need to know of one combatant, as the level cache holds it.
#pragma once

#include <string>

#include "shell/helpers/types.h"

namespace hollowmere {

struct CombatRecord {
  CombatantId id = kPlayer;
  Pos pos;
  int level = 0;
  int hp = 0;
  int stamina = 0;

  // Monsters only: the player's health and energy are the stats "c_hp" and "c_stamina".
  std::string monster_id;
  std::string file;  // The whole path of the image.
  int size = 0;
  Node graphic_id;    // The sprite, once the map has drawn it.
  Node posed_sprite;  // The same sprite, while it stands in its casting pose.
  int chp = 0;
  int c_stamina = 0;
  bool alive = false;  // As of the last rebuild of the cache.

  int to_hit = 0;
  int spell_to_hit = 0;
  int min_damage = 0;
  int max_damage = 0;
  int attack_delay = 0;
  std::string attack_string;
  int speed = 0;

  int armor = 0;
  int armor_reduction = 0;
  int block = 0;
  int parry = 0;
  int dodge = 0;
  int resist = 0;
  // Cooldowns in ticks; 0 for a defence that the combatant lacks.
  int block_delay = 0;
  int parry_delay = 0;
  int dodge_delay = 0;
  int resist_delay = 0;
};

}  // namespace hollowmere
