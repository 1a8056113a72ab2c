// The level cache: a combat record for the player and for every placed mob of the current area, the
// pet included. `game.lvl_mobs_index` lists the mobs in the order they were added. A rebuild
// replaces every record, so no reference may be held across one.
#pragma once

#include <vector>

#include "shell/store/combat_record.h"

namespace hollowmere {

// An empty record for an id that is not in the cache.
const CombatRecord& combatant(CombatantId id);
// For changes in place; null for an id that is not in the cache.
CombatRecord* findCombatant(CombatantId id);
// The record that a rebuild would give the placed mob.
CombatRecord scaledCombatant(CombatantId id);

// Rebuilds the cache from the placed mobs, scaled by the difficulty.
void getDngLevelMobs();
// The same, after moving the pet to the player.
void getDngLevelCache();
// Adds one freshly placed mob, unscaled and with full energy, to the cache alone: its row is the
// maker's (`spawnMobInPlay`).
void addToDngLevelMobs(CombatantId id);
// Writes the cell and the current health of every cached mob back to its row.
void SaveLevelCache();

// The living mobs in a rectangle, corners included, in the order of the cache.
std::vector<CombatantId> getMobsInArea(Pos topLeft, Pos bottomRight, bool withPet = true);

}  // namespace hollowmere
