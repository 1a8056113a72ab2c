// What a buff spell does when it lands. Its effect names are tried in a fixed order and only the
// first that it holds is carried out; a buff with none of them is a plain row of the buff store.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

void castBuff(CombatantId caster, CombatantId target, std::string_view skill);

// A buff whose effect brings a monster hostile to the player onto the level, whoever casts it.
bool callsUpFoe(std::string_view skill);
// A buff whose effect moves the one it is cast on to another cell or another area.
bool movesItsTarget(std::string_view skill);

enum class MapReveal { Surroundings = 1, Monsters = 2 };

// Lifts the fog within ten cells of the player: everywhere, or where monsters stand.
void revealMap(MapReveal kind = MapReveal::Surroundings);

}  // namespace hollowmere
