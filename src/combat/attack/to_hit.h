// Whether an attack lands: a d20 and its bonuses against the target's armour, then against the best
// defence that the target has ready, and last against its shadow and mirror images.
#pragma once

#include <optional>

#include "combat/attack/strike.h"
#include "combat/fight/roster.h"

namespace hollowmere {

struct DieRoll {
  int roll = 0;
  int plus = 0;

  int total() const { return roll + plus; }
};

struct HitOutcome {
  bool hit = false;
  std::optional<Defense> stoppedBy;
  DieRoll attack;
  DieRoll defense;  // Zeros when no defence was rolled.
};

// The d20 after a daze, a perfect strike or a feint has had its say.
int attackRoll(const Strike& strike);
// Spends the defence and the charges that the target uses.
HitOutcome didHit(const Strike& strike, int roll);

}  // namespace hollowmere
