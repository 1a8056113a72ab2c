/*
 * Plays the turn of one combatant that is due. getMobAttack drops the dead, rests the barriers and
 * passes the others to petTurn or monsterTurn, which ask checkMobAbility for a skill and then
 * cast, strike, step or wait. Steps and waits are paid for here through endTurn, while a cast or a
 * strike is handed to magicCombat or to the animation calls, and no endTurn follows it here. The
 * two sides are linked by game.pc_last_target, which monsterTurn may set and petTarget follows.
 */
#include "combat/fight/mob_turns.h"

#include <algorithm>

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/lunges.h"
#include "combat/fight/mob_abilities.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/skills/skill_list.h"
#include "explore/sight.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr int kBarrierRest = 1000;
constexpr int kPetNoticeRange = 5;  // Exclusive.
// How often a monster goes for the pet in place of the player, in percent.
constexpr int kStrikesAtPet = 90;
constexpr int kSpellsAtPet = 10;

// At least a tick, or nobody else would ever be due.
void endTurn(CombatantId mob, int ticks) {
  // The new tick is written first, so that this combatant no longer counts as due when
  // nextAttacker looks for the next one.
  setNextAttack(std::max(ticks, 1), mob);
  nextAttacker();
}

// The dice are rolled only when there is a pet. With 90 the pet is picked nine times in ten, with
// 10 once in ten.
CombatantId playerOrPet(int petPercent) {
  return hasPet() && chance(petPercent) ? petId() : kPlayer;
}

void mobMeleeAttack(CombatantId mob, std::string_view skill) {
  announceSkill(mob, skill, 14);
  animateMobMeleeAttack(mob, playerOrPet(kStrikesAtPet), skill);
}

void mobCastSpell(CombatantId mob, std::string_view skill) {
  if (isBuff(skill)) {
    magicCombat(mob, mob, skill);
    return;
  }
  // The draw comes after the buff branch, because a buff goes to its own caster. A PBAOE spell
  // drops the drawn target and is aimed at the caster, so that the area is centred there.
  const CombatantId target = playerOrPet(kSpellsAtPet);
  magicCombat(mob, hasEffect("PBAOE", skill) ? mob : target, skill);
}

// The straightest step first, then the two beside it.
std::vector<Pos> stepsToTry(Pos way) {
  // Only the direction counts, not the distance: a way of (3, -1) gives (1, -1), (1, 0), (0, -1),
  // and a way of (4, 0) gives (1, 0), (1, -1), (1, 1).
  const int dx = sign(way.x);
  const int dy = sign(way.y);
  if (dy == 0) return {{dx, 0}, {dx, -1}, {dx, 1}};
  if (dx == 0) return {{0, dy}, {-1, dy}, {1, dy}};
  return {{dx, dy}, {dx, 0}, {0, dy}};
}

bool mobMove(CombatantId mob) {
  const Pos from = combatant(mob).pos;
  // any_of stops at the first step that moveMob accepts, so the mob moves one cell at most.
  return std::ranges::any_of(stepsToTry(game.adventurer - from),
                             [=](Pos step) { return moveMob(mob, from + step); });
}

bool mobAttackBarrier(CombatantId mob) {
  CombatantId barrier = kNobody;
  for (const Pos cell : cellsAround(combatant(mob).pos, 1)) {
    const CombatantId neighbour = getMobXY(cell);
    if (neighbour > 0 && mobHasEffect(neighbour, "NOATTACK")) barrier = neighbour;
  }
  if (barrier == kNobody) return false;
  animateMobMeleeAttack(mob, barrier, "");
  return true;
}

void closeIn(CombatantId mob) {
  const int speed = combatant(mob).speed;
  // A mob that cannot walk waits a whole round and does not turn on a barrier either.
  if (speed == 0 || isHeldFast(mob)) {
    endTurn(mob, kTicksPerRound);
  } else if (mobMove(mob)) {
    refreshDungeonMobs();
    // The debuff lengthens the wait: speed 10 with a p2 of 50 ends the turn for 15 ticks.
    endTurn(mob, speed + percentOf(speed, buffEffect("SPEED_DEBUFF", mob).p2));
  } else if (!mobAttackBarrier(mob)) {
    endTurn(mob, speed);
  }
}

void monsterTurn(CombatantId mob) {
  if (game.pc_last_target == 0 && checkLineOfSight(game.adventurer, combatant(mob).pos)) {
    game.pc_last_target = mob;
  }
  const int distance = getDistanceToMob(mob);
  const SkillId skill = checkMobAbility(mob, distance);
  if (isSpell(skill)) {
    mobCastSpell(mob, skill);
  } else if (distance <= 1) {
    mobMeleeAttack(mob, skill);
  } else {
    closeIn(mob);
  }
}

// The player's target, or else the nearest monster; kNobody when there is none.
CombatantId petTarget(CombatantId pet) {
  // The player's target is taken at whatever distance; the notice range limits only the search
  // below. There the strict comparison leaves out a monster at distance 5 and lets the first of
  // several equally near ones win.
  if (game.pc_last_target > 0 && game.pc_last_target != pet) return game.pc_last_target;
  CombatantId nearest = kNobody;
  int shortest = kPetNoticeRange;
  for (const CombatantId mob : monstersInCombat()) {
    const int distance = distanceBetween(pet, mob);
    if (distance < shortest) {
      nearest = mob;
      shortest = distance;
    }
  }
  return nearest;
}

void skip_pet_attack(CombatantId pet) {
  endTurn(pet, combatant(pet).attack_delay);
}

void petTurn(CombatantId pet) {
  const CombatantId target = petTarget(pet);
  // This check also has to catch kNobody, which petTarget returns when no monster is near enough.
  if (!isAlive(target)) return skip_pet_attack(pet);
  const int distance = distanceBetween(pet, target);
  const SkillId skill = checkMobAbility(pet, distance, target);
  if (isSpell(skill)) {
    magicCombat(pet, isBuff(skill) ? pet : target, skill);
  } else if (distance <= 1) {
    animatePetAttack(pet, target, skill);
    floatingText("** Pet Attack **", Colour::PaleGreen, kPlayer, 12);
  } else {
    skip_pet_attack(pet);
  }
}

}  // namespace

void getMobAttack(CombatantId mob) {
  game.modal = true;
  // A combatant without a living, placed mob loses its row instead of getting a new tick. The turn
  // must still be handed on, or the fight would stop here.
  if (!isAlive(mob) || !findPlacedMob(mob)) {
    removeCombatant(mob);
    // NOATTACK is tested before the pet and the monsters, so whoever has it does nothing but rest,
    // 1000 ticks at a time.
    nextAttacker();
  } else if (mobHasEffect(mob, "NOATTACK")) {
    endTurn(mob, kBarrierRest);
  } else if (isPet(mob)) {
    petTurn(mob);
  } else {
    monsterTurn(mob);
  }
}

}  // namespace hollowmere
