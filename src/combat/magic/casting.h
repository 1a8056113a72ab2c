// The life of a spell: it is started and paid for, waits in its caster's queue, flies, and lands as
// a buff or an attack. Each of the turns it takes ends in one call for the next attacker.
#pragma once

#include <string_view>

#include "combat/fight/roster.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// Starts a cast. `fromTimer` marks one that Action Mode starts for an idle player.
void magicCombat(CombatantId caster, CombatantId target, std::string_view skill,
                 bool fromTimer = false);

// Makes the spell the caster's next action, `delay` ticks from now, and ends the turn.
void queueSpell(CombatantId caster, const QueuedSpell& spell, int delay);
// Releases the pose in which a monster waits for its spell.
void showMobSpellAttack(CombatantId id);

// Lets a spell go off now, and hands the turn on when it has landed.
void castSpell(CombatantId caster, CombatantId target, std::string_view skill);
// The same after a pause.
void delayedCast(double milliseconds, CombatantId caster, CombatantId target,
                 std::string_view skill);

// Spends a charge of the item that readied the active ability; false when no item did.
bool spendReadiedItem();

}  // namespace hollowmere
