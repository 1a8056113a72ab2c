// Magic that brings hostile monsters and treasure onto the level. Whoever casts it, a summoned
// monster is an ordinary enemy of the player, and without a free cell nothing comes.
#pragma once

#include <optional>

#include "shell/helpers/types.h"

namespace hollowmere {

// A free cell at most two steps from `centre`; the three middle columns are preferred.
std::optional<Pos> getAdjacentSpace(Pos centre);

void cloneMob(CombatantId mob);

void summonMummy();
void summonSkeletonLord();
void summonGreaterDemon();
void summonShriekerMob();
void summonRandomMob();
void trapSummonMob();

// The first of these three in a fight always comes, and each later one only now and then.
void summonZombies(CombatantId caster);
void summonPortal(int level, CombatantId caster);
void summonMobScroll();

void castSummonChest();

}  // namespace hollowmere
