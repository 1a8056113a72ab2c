// The numbers that a fighter goes into battle with. The monster list states them for a kind, and
// the level cache holds them for each combatant.
#pragma once

#include <string>

namespace hollowmere {

struct CombatValues {
  int level = 0;
  int hp = 0;
  int stamina = 0;
  int speed = 0;  // The ticks that a step takes; 0 for a monster that never moves.

  int to_hit = 0;
  int min_damage = 0;
  int max_damage = 0;
  int attack_delay = 0;
  std::string attack_string;

  int armor = 0;
  int armor_reduction = 0;
  int block = 0;
  int parry = 0;
  int dodge = 0;
  int resist = 0;
  // Cooldowns in ticks; 0 for a defence that the fighter lacks.
  int block_delay = 0;
  int parry_delay = 0;
  int dodge_delay = 0;
  int resist_delay = 0;
};

}  // namespace hollowmere
