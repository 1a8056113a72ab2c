// Effect tokens and damage types in the player's words.
#pragma once

#include <string>
#include <string_view>

#include "combat/skills/effects.h"

namespace hollowmere {

// The display name of a damage type; one without a name is given in lower case.
std::string fixDamageType(std::string_view type);

// The phrase of a token that the player is not told about.
inline constexpr std::string_view kHiddenPhrase = "XXX";

// "Unknown" for a name without a phrase, and for a token that lacks a part its phrase needs.
std::string getEffectDescription(const Effect& token, int level = 1);
// The phrases of a whole effect string, without the hidden ones.
std::string describeEffects(const Effects& effects, int level);

}  // namespace hollowmere
