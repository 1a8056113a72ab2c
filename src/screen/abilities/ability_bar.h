// The column of abilities at the right edge of the play screen, and the choice of the active
// ability.
#pragma once

#include <string_view>

namespace hollowmere {

// The two active abilities that are not chosen on the bar.
inline constexpr std::string_view kHealthPotionAbility = "p_heal";
inline constexpr std::string_view kIdentifyAbility = "identify_m";

// The entries that the first page shows.
inline constexpr int kAbilitiesOnFirstPage = 8;

// Rebuilds the bar, the frames of the active ability and the buff strip.
void getAbilityButtons();
void clearAbilities();

// Each of these switches its ability on, or off when it is the active one. Entries count from 1.
void activateAbility(int entry);
void activateHealthPotion();
void activateIdentify();

void clearActiveAbility();

}  // namespace hollowmere
