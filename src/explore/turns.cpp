/*
 * Turns one direction into the player's whole turn. moveAdventurer first ends a fight with no
 * monsters left, then goes by the target cell: a strike, a chest, or takeMoveTurn, which walks and
 * then runs either the peaceful round or the combat side of a turn. All of it works on the shared
 * `game` state, so combat and pc_is_dead are read again after the steps of a move that can change
 * them.
 */
#include "explore/turns.h"

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/fight/upkeep.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "explore/events/cell_events.h"
#include "explore/events/looting.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "screen/abilities/ability_bar.h"
#include "screen/layers.h"
#include "screen/play/figure.h"
#include "shell/helpers/sounds.h"
#include "shell/store/game_state.h"
#include "shell/store/status_log.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

bool isMob(Pos cell) {
  // A pet's cell does not count, so the player tries to walk there instead of striking.
  const CombatantId mob = getMobXY(cell);
  return mob > kPlayer && !isPet(mob);
}

bool isClosedDoor(Pos cell) {
  return mapXY(cell) == "D";
}

bool canMove(Pos cell) {
  return movableXY(cell) && !isHeldFast();
}

void moveCombat(Direction direction) {
  const SkillId ability = game.active_ability;
  meleeCombat(getMobXY(move_to_xy(direction)), direction, ability);
}

// The map changes before the fog is lifted, so sight is worked out with the door open. The player
// stays where he is.
void actionDoor(Pos cell) {
  modifyMapXY(cell, "OD-0");
  DrawDoorOpening(cell);
  if (revealFog()) refreshDungeon();
  status("You open the door.");
}

// True when the player had a buff with this effect.
bool breakBuff(std::string_view effect) {
  const std::optional<Buff> buff = buffWithEffect(effect);
  if (buff) removeBuff(buff->skill);
  return buff.has_value();
}

void MoveTo(Pos cell) {
  // Resting targets the player's own cell, and must neither sound a footstep nor end GUARD or
  // FEIGN.
  if (cell == game.adventurer) return;
  setAdventurerXY(cell);
  playFootstep();
  breakBuff("GUARD");
  if (breakBuff("FEIGN")) drawAdventurer();
}

// Opens the door, takes the step or stays put. True when that amounts to a rest.
bool walk(Direction direction) {
  const Pos target = move_to_xy(direction);
  if (isClosedDoor(target)) {
    actionDoor(target);
  } else if (canMove(target)) {
    MoveTo(target);
    moveMap(direction);
    moveCheck();
  } else if (!isHeldFast()) {
    // Bumping into something impassable counts as a rest. A player who is held fast rests only by
    // choosing Rest.
    return true;
  }
  return direction == Direction::Rest;
}

// Looks ahead from where the player now stands, so it also warns one step before the stairs.
void checkForMsg(Direction direction) {
  if (mapXY(move_to_xy(direction)).starts_with("SB")) status("These stairs are blocked.");
}

void takeMoveTurn(Direction direction, bool beganInCombat) {
  const bool resting = walk(direction);
  if (game.pc_is_dead) return;
  if (beganInCombat) skip_pc_turn(true);
  // Read afresh, since the walk or the skipped turn may have started or ended a fight.
  if (game.combat == 0) {
    endPeacefulRound();
  } else if (resting) {
    regenStamina();
  }
  if (game.pc_is_dead) return;
  checkForMsg(direction);
  if (!game.active_ability.empty()) clearActiveAbility();
}

}  // namespace

void moveAdventurer(Direction direction) {
  // Taken before checkCombat can end the fight, so the move that finds the last monster gone still
  // passes through skip_pc_turn.
  const bool beganInCombat = game.combat > 0;
  checkCombat();
  if (game.pc_animating) return;
  game.qv2_timer_action = true;
  if (game.qv2_action && game.combat > 0) clearPCHighlight();

  const Pos target = move_to_xy(direction);
  if (isMob(target)) {
    moveCombat(direction);
  } else if (isChest(target)) {
    game.dng_equip_from_chest = false;
    actionChest(target);
  } else {
    takeMoveTurn(direction, beganInCombat);
  }
}

void checkCombat() {
  if (game.combat > 0 && monstersInCombat().empty()) endCombat();
}

void endPeacefulRound() {
  RoundCheck();
  if (game.pc_is_dead) return;
  if (getDistance(game.noregen_xy.centre) >= game.noregen_xy.radius) game.noregen_xy = {};
  getMobMovement();
  if (game.qv2_buff_count > 0) getAbilityButtons();
}

}  // namespace hollowmere
