// The one row of the table `character`: the name, place and combat tick from which a game resumes.
// The writers take their values from the game state.
#pragma once

#include <string>

#include "shell/helpers/types.h"

namespace hollowmere {

struct PlayerRow {
  std::string name;
  Pos cell;
  AreaId current_area = kStartArea;
  int combat = 0;
  int dng_power = 0;
};

// Inserts a blank row when there is none.
void ensurePlayerRow();
PlayerRow readPlayerRow();

// Writes the whole row.
void setAdventurerDB();
// Writes the cell and the area.
void savePlayerPosition();
void saveCombatTick();
void clearPlayerNextAttack();

}  // namespace hollowmere
