// The numbers that follow from the character's attributes, classes and equipment: its maxima, its
// accuracy and defences, and its record in the level cache.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

inline constexpr double dng_balance_hp = 1;
inline constexpr double dng_balance_xp = 1;
inline constexpr double dng_balance_stamina = 1.3;

inline constexpr NamedKey kAttributes[] = {
    {"str", "Strength"}, {"dex", "Dexterity"}, {"con", "Constitution"}, {"spirit", "Spirit"}};

// Maximum health.
int getHP();
// Maximum energy.
int getStamina();

// Reads the stats afresh from the save, and notes the maximum health as the stat "hp".
void setupPCStats();
// Stores accuracy, defences and the damage bonus as stats, then rebuilds the player's record.
void refreshPCStats();
// Rebuilds the player's record in the level cache.
void getPCCache();

// Changes "str", "dex", "con" or "spirit" and says so in the log. Nothing is recomputed.
void raiseAbility(std::string_view attribute, int amount = 1);

}  // namespace hollowmere
