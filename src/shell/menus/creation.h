// The three screens on which a character is made: race, trait and name. They lead one way, and keep
// the choices in `cc_race`, `cc_class`, `character_name` and `cc_action` for the new game.
#pragma once

#include <string_view>

namespace hollowmere {

// Banks the previous character's fortune and opens the race screen.
void startNewDungeon(bool actionMode);

// `choice` is a race, or "Basic" or "Expansion" for the first race of that page.
void chooseRace(std::string_view choice = "Human");
void chooseClass_cc(std::string_view trait = "Strong");
void zt_nameCharacter();

// Takes the name as the field shows it and starts the new game.
void beginAdventure();

}  // namespace hollowmere
