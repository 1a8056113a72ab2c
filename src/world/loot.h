// The loot tables: how much gold and which kinds of item go into a chest or a corpse. The items
// themselves come from the item makers.
#pragma once

#include "shell/helpers/types.h"
#include "world/specials.h"

namespace hollowmere {

// Unless it is forced, a chest whose power lies well below the character's level stays empty.
void getChestContents(SpecialId chest, int power, bool force = false);
// Fills the corpse of a slain monster, whose placed-mob row must still exist.
void getMobTreasure(CombatantId mob, SpecialId chest);

}  // namespace hollowmere
