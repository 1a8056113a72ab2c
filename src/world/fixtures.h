// The making of traps, fountains and altars, and of the monsters that sometimes lie in wait in a
// trap's place.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// A trap for the dungeon power. Outside rooms it may be a spike monster.
void getDungeonTrap(Pos at, bool room = false);
// A room's trap, or a monster in disguise.
void makeRoomTrap(Pos at);
// A fountain or an altar.
void getSpecialSquare(Pos at);

// Places a monster. With `enter`, for use in play, it also joins the level cache and is drawn.
CombatantId summonTrapMob(std::string_view monsterId, Pos at, bool enter = false);

}  // namespace hollowmere
