// The three screens on which a character is made: race, trait and name. They lead one way, and keep
// the choices in `cc_race`, `cc_class`, `character_name` and `cc_action` for the new game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hollowmere {

// The most characters that a name may have: eleven of the font's widest letters still end before
// the Score column of the high-score table.
inline constexpr std::size_t kLongestName = 11;

// A name as the screens show it. One saved before names had a limit is cut to it.
std::string shownName(std::string_view name);

// Banks the previous character's fortune and opens the race screen.
void startNewDungeon(bool actionMode);

// `choice` is a race, or "Basic" or "Expansion" for the first race of that page.
void chooseRace(std::string_view choice = "Human");
void chooseClass_cc(std::string_view trait = "Strong");
void zt_nameCharacter();

// Takes the name as the field shows it and starts the new game.
void beginAdventure();

}  // namespace hollowmere
