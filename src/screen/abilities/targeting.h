// The frames on the map: what the active ability can reach, and in Action Mode the player and the
// current target.
#pragma once

namespace hollowmere {

// Frames the targets of the active ability and sets `possible_spell_target`.
void getSpellHighlight();
// Does nothing outside Action Mode.
void pcHighlight();

}  // namespace hollowmere
