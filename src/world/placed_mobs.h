// The monsters that stand on a level, and the pet (`dng_mobs`). This module keeps their rows, whose
// ids are the combatant ids, and answers who stands on a cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

struct PlacedMob {
  CombatantId id = 0;
  std::string monster_id;
  AreaId current_area = kStartArea;
  Pos at;
  int hp = 0;
  int chp = 0;
  int c_stamina = 0;
};

// Makes `dng_mobs` and `combat_mobs` anew.
void createMobTables();

// Adds a row to the current area, but nothing to the level cache. Gives 0 for an unknown monster.
CombatantId spawnMob(std::string_view monsterId, Pos at);
// The same for a mob that enters the area in play, which joins the level cache at once. Its row
// holds the energy that the cache gives it, unraised by the difficulty, so that a relaunch keeps
// it.
CombatantId spawnMobInPlay(std::string_view monsterId, Pos at);

std::optional<PlacedMob> findPlacedMob(CombatantId id);
// In the order of their ids.
std::vector<PlacedMob> placedMobsIn(AreaId area);
// Whether a row of the current area names the cell.
bool hasPlacedMobAt(Pos at);

// These write the row alone, never the level cache.
void savePlacedMob(CombatantId id, Pos at, int chp);
void movePlacedMob(CombatantId id, AreaId area, Pos at);
void setPlacedMobHealth(CombatantId id, int chp);
void setPlacedMobStamina(CombatantId id, int stamina);
void deletePlacedMob(CombatantId id);
// Deletes the mobs of every dungeon level, except the pet.
void deleteDungeonMobs();

// The levels that every monster gains at a difficulty.
int levelsAtDifficulty(int difficulty);
// The monster's listed level, raised by the difficulty.
int getMobLevel(CombatantId id);

// By the level cache: kPlayer on the player's cell, else the living mob there, else kNobody.
CombatantId getMobXY(Pos at);

}  // namespace hollowmere
