// What a kill is worth, what a level costs, and the award of experience.
#pragma once

#include <cstdint>

#include "shell/helpers/types.h"

namespace hollowmere {

// No experience is gained at this overall level until the game has been won.
inline constexpr int kLevelCap = 20;

std::int64_t xpNeededForLevel(int level);
std::int64_t xpNeededForNewLevel();
// The banked experience at which a class of this level rises. A class that lags behind the overall
// level needs more.
std::int64_t xpNeededForClassLevel(int classLevel);

// Awards the experience for killing a monster, and returns it.
int getXPforMob(CombatantId mob);

void gainXP(std::int64_t amount);
// Class experience and levels stay as they are.
void loseXP(std::int64_t amount);

}  // namespace hollowmere
