// What a character starts with: the attributes and skills of its race and trait, the fortune of its
// predecessor, three classes on offer and a club.
#pragma once

namespace hollowmere {

// Writes the character chosen on the creation screens into a fresh save.
void setupNewCharacter();

}  // namespace hollowmere
