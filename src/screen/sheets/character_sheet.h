// The character sheet, and the tab bar that it shares with the bag and the equipment screen.
#pragma once

#include <string>

namespace hollowmere {

void showCharacter();
void showCharacterPanel();

// The class with the highest level; among equals, the one levelled last or else the oldest.
std::string getClassName();

}  // namespace hollowmere
