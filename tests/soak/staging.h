// Short cuts to where random taps would hardly ever get: a seasoned character on a deep level, and
// a place beside something worth walking into. Both are to be run as a callback, on a quiet map.
#pragma once

#include "explore/direction.h"
#include "soak/dice.h"

namespace hollowmere::soak {

// Gives a new character its mark, class levels, items and perhaps a pet, and sends it to some
// depth.
void stageCharacter(Dice& dice);
// The number that tells one staged character from the next; 0 before the staging.
int characterMark();

// Puts the player beside a monster, a container, a trap, a shop or a way out, and returns the step
// that leads there.
Direction placeBesideSomething(Dice& dice);

}  // namespace hollowmere::soak
