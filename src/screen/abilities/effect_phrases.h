// Effect tokens and damage types in the player's words.
#pragma once

#include <string>
#include <string_view>

namespace hollowmere {

// The display name of a damage type; one without a name is given in lower case.
std::string fixDamageType(std::string_view type);

// The phrase of a token that the player is not told about.
inline constexpr std::string_view kHiddenPhrase = "XXX";

// "Unknown" for a name without a phrase, and for a token that lacks a part its phrase needs.
std::string getEffectDescription(std::string_view token, int level = 1);
// The phrases of a whole effect string, without the hidden ones.
std::string describeEffects(std::string_view effects, int level);

}  // namespace hollowmere
