// What combat asks of any combatant, be it the player, the pet or a monster: its kind, name and
// level, whether it lives, and its place in the fight. Its numbers are in the level cache.
#pragma once

#include <string>
#include <string_view>

#include "combat/skills/monster_list.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The kind of a placed mob; an empty record for the player and for a mob that is gone.
const MonsterInfo& monsterOf(CombatantId id);
const std::string& getMonsterID(CombatantId id);
// "yourself" for the player.
std::string getMobName(CombatantId id);
bool mobHasEffect(CombatantId id, std::string_view name);
const Effect& getMobEffect(CombatantId id, std::string_view name);
// The player's overall level, or a monster's with the difficulty counted in.
int getLevel(CombatantId id);

int distanceBetween(CombatantId one, CombatantId other);
int getDistanceToMob(CombatantId id);

// These write a placed mob's row and its record in the level cache.
void setMobHealth(CombatantId id, int chp);
void setMobStamina(CombatantId id, int stamina);
void setMobPosition(CombatantId id, Pos cell);

// How much of its health a placed mob has left.
int healthPercent(CombatantId id);
// It is on the level and has health left.
bool isAlive(CombatantId id);
// It is dazed or rooted, and cannot take a step.
bool isHeldFast(CombatantId id = kPlayer);
// Nobody has died in the strike or spell that is being resolved.
bool combatantsAlive();
// The final boss has fallen and the player has yet to leave the victory screen.
bool isCelebrating();

// Brings a combatant into the fight at full strength, and starts a combat when none runs. True when
// it was not in the fight before.
bool inCombatCheck(CombatantId id);

}  // namespace hollowmere
