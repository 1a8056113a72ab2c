// The player's figure on the map: a paper doll of race, equipment and casting pose, with the pet
// beside it. The name of the character's race is read here too.
#pragma once

#include <string>
#include <string_view>

namespace hollowmere {

// "Half Ogre" is given as "Half-Ogre", and no race as "Human".
std::string getRace();
std::string petImage();

// `skill` is the one being cast; its pose lasts until the next redraw.
void drawAdventurer(std::string_view skill = "");
void clearAdventurer();

}  // namespace hollowmere
