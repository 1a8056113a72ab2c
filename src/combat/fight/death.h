// The end of a combatant: a monster's, with experience, score and corpse; the final boss's; the
// pet's; and the player's. It also keeps the bestiary, the save table `qv2_mob_encounters` of the
// kinds that any character has killed.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// For a monster or the pet whose health has just run out.
void mobDeath(CombatantId mob);
// Takes the pet off the level without a word, also when it is dismissed or replaced.
void petDeath(CombatantId pet);
void PCDeath();

bool hasEncounteredMob(std::string_view monsterId);

}  // namespace hollowmere
