// The combat clock, which decides who acts next, and the start and end of a combat. Ticks pass only
// while nobody is due. The turns follow each other in one chain of timer steps, which stops when
// the player is due and when the combat ends.
//
// There is only ever one chain, and this module alone sees to it. Whoever plays out an action keeps
// two rules:
//
//  - Schedule every delayed step that strikes, casts or ends the turn with afterInTurn, never with
//    a plain timer. The chain waits while such a step is pending. (What only draws needs neither.)
//  - Call nextAttacker on every path by which the action ends, in or out of combat. It is what
//    gives the player the turn back and clears `modal`; without a monster in the fight it does so
//    by ending the combat.
//
// Calling it too often does no harm: all calls made before the chain has moved on count as one. So
// a guard's counter or a failed feign need not know whether somebody else ends the turn as well.
#pragma once

#include <algorithm>
#include <functional>

namespace hollowmere {

inline constexpr int kTicksPerRound = 10;

// The ticks that the skill "haste" takes off a strike or a spell.
inline int hasteReduction(int delay) {
  return std::max(1, (delay - 1) / 10);
}

// A haste buff, or boots of speed, quicken the player's steps and strikes.
bool isHasted();

// Ends the turn. Does nothing while the player is dead or leaving the area.
void nextAttacker();
// A one-shot timer that holds the chain back until `step` has run. The step is dropped when the
// player dies or leaves the area first.
void afterInTurn(double milliseconds, std::function<void()> step);

// Sets the combat tick and saves it.
void setCombat(int tick);
void startCombat();
// Clears `modal`, unless a chest, the victory screen or a change of area holds it.
void endCombat();

// Spends the player's turn on a move, and ends it when a monster is still near.
void skip_pc_turn(bool surefooted = true);

}  // namespace hollowmere
