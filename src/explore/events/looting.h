// Opening containers, by bumping into one that blocks the way or by stepping onto one that lies on
// the floor. The gold is taken at once; the items are left to the chest screen.
#pragma once

#include "shell/helpers/types.h"
#include "world/specials.h"

namespace hollowmere {

// A container blocks the way onto this cell.
bool isChest(Pos cell);
// Opens that container. It costs no turn.
void actionChest(Pos cell);

// Loots every container on the player's cell.
void CheckChests();

// Takes the gold and shows the items. With none left it gives the map back to the player, which in
// combat costs a turn when something was taken.
void chestContents(SpecialId chest, bool slideIn = true);

// The end of a look into a container: in combat, having taken something spends the player's turn.
void payForLooting();

}  // namespace hollowmere
