// The pet: one placed mob that shares the player's cell and fights on the player's side, described
// by the four `pet_` stats. It is summoned, raised from a corpse or charmed.
#pragma once

#include <string>
#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// kNobody without a pet.
CombatantId petId();
bool hasPet();
bool isPet(CombatantId id);
std::string getPetName();
// Puts the four stats back to those of a character without a pet.
void clearPetStats();

// These dismiss the pet that the player has. The minion, the wolf and the raised dead come only in
// peace, and the dead only from a corpse on the caster's cell; a fight, or no corpse, is said in
// the status line, when the cast has already been paid for.
void summonMinion(CombatantId caster, std::string_view skill);
void summonWolf(CombatantId caster, std::string_view skill);
void summonSpiritWolf(CombatantId caster, std::string_view skill);
void raiseSkeleton(CombatantId caster, std::string_view skill);
void raiseZombie(CombatantId caster, std::string_view skill);

// These two leave an earlier pet on the level, where it turns hostile.
// The ancient book's companion.
void summonWolf_b();
void castCharm(CombatantId caster, CombatantId target, std::string_view skill);

}  // namespace hollowmere
