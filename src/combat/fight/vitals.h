// The plain changes of health and energy, for the player and for placed mobs. Damage that has a
// type comes here through damage.h.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// As the amount to heal: one step of natural regeneration.
inline constexpr int kRegenerationStep = -1;

// Heals up to the maximum and returns the amount to report: for the player what was really added,
// for a wounded mob what was asked for.
int healHP(int amount, CombatantId id, bool showLabel = false);

// For the player with the red flash. Like the two below it may kill, and leaves the dead alone.
void dealDamage(int damage, CombatantId target);
void damagePC(int amount);
void damageMob(int amount, CombatantId mob);

// Both return what there was to spend. A negative amount restores a mob's energy.
int useStamina(int amount);
int useMobStamina(int amount, CombatantId id);
// Whichever of the two fits the combatant.
int spendStamina(int amount, CombatantId id);
void regenStamina(int amount, CombatantId id = kPlayer);
// One step of the player's natural regeneration.
void regenStamina();

}  // namespace hollowmere
