// The small records that the fight keeps in the game state.
#pragma once

namespace hollowmere {

struct SkillList;
struct MonsterList;

// Only the clock touches this; see clock.h.
struct CombatChain {
  int visit = 0;          // The visit that the rest belongs to.
  int stepsInFlight = 0;  // Lunges, spells and the like that have yet to land.
  bool turnOver = false;
  bool timerRunning = false;
};

}  // namespace hollowmere
