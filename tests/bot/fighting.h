// The automatic player's tactics: when to heal, which buffs are worth their time, and which attack
// ends the fight soonest with the energy there is.
#pragma once

#include <vector>

#include "bot/careers.h"
#include "bot/finger.h"

namespace hollowmere::bot {

// The monsters that are in the fight or can be seen, the nearest first.
std::vector<CombatantId> knownMonsters();

// Takes the player's turn against the monsters of the fight, or opens one on a monster in sight.
// False when nothing can be done from where the player stands.
bool fight(Finger& finger, const Career& career);

// Outside a fight: takes up a stance, casts a buff that lasts or calls a pet. False when all is
// in place.
bool prepare(Finger& finger, const Career& career);

// Heals when a poison or a wound is about to kill; false when there is no need, or no way.
bool giveFirstAid(Finger& finger, const Career& career);

}  // namespace hollowmere::bot
