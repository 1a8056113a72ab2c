// The odds of what kind of item a piece of loot or of store stock is. Each function makes one item
// for a loot level and returns its id.
#pragma once

#include "items/loot/power.h"
#include "shell/helpers/types.h"

namespace hollowmere {

ItemId getRandomItem(int level = fixDungeonPower());
ItemId getRandomMinorItem(int level = fixDungeonPower());
// Suited to the classes that the player has levels in.
ItemId getClassItem(int level);

// These go by the character's level.
ItemId getCombatStoreItem();
ItemId getMagicStoreItem();

}  // namespace hollowmere
