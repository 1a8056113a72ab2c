// What happens once a round: regeneration, damage over time, the strikes of an animated sword and
// the renewal of lasting buffs. In a combat a round is ten ticks, and outside it one step of the
// player.
#pragma once

namespace hollowmere {

// May kill the player.
void RoundCheck();

}  // namespace hollowmere
