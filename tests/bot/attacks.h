// The choice of an attack and its target. Energy comes back between fights, so the best attack is
// the one that ends this fight soonest, given that plain strikes must finish what it leaves.
#pragma once

#include <vector>

#include "bot/finger.h"
#include "combat/skills/skill_list.h"

namespace hollowmere::bot {

struct Attack {
  const SkillInfo* skill = nullptr;  // Null when no foe is within reach.
  ItemId item = kNoItem;             // The wand or scroll that casts it.
  Pos aim;
  double pace = 0;  // The damage a tick to be expected over the whole fight.

  // False when there is nothing to carry out.
  bool carryOut(Finger& finger) const;
};

enum class Wands { Spare, Use };

// `foes` is not empty, and begins with the nearest.
Attack bestAttack(const std::vector<const SkillInfo*>& skills, const std::vector<CombatantId>& foes,
                  Wands wands);

}  // namespace hollowmere::bot
