/*
 * Plays turns for an idle player from a chain of two timer callbacks: d_timer waits,
 * qv2_action_timer counts the tick and arms d_timer again. Once enough quiet ticks have passed,
 * playIdleTurn ends a peaceful round or, in combat, uses the active ability on the last target, on
 * the framed one or on the player. Any action, modal screen or time outside a visit sets the count
 * back to 0.
 */
#include "explore/action_mode.h"

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/skills/skill_list.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "explore/turns.h"
#include "platform/timers.h"
#include "screen/abilities/ability_bar.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr int kTickDelay = 109;
constexpr int kRearmDelay = 1;
// The turn comes on the tick after these, so the wait is 11 * (109 + 1) = 1210 milliseconds.
constexpr int kQuietTicks = 10;

void castAt(CombatantId target, const SkillId& spell) {
  magicCombat(kPlayer, target, spell, /*fromTimer=*/true);
}

void fightTarget(CombatantId target, const SkillId& ability) {
  const int distance = getDistanceToMob(target);
  const bool spell = isSpell(ability);
  // Buffs and PBAOE spells are centred on the player, so the distance to the target does not
  // matter.
  if (spell && (isBuff(ability) || hasEffect("PBAOE", ability))) {
    castAt(kPlayer, ability);
  } else if (spell && distance <= skillInfo(ability).range && !hasEffect("AOE", ability)) {
    castAt(target, ability);
  } else if (!spell && distance < 2) {
    meleeCombat(target, getButtonFromID(target), ability);
  } else {
    // Out of reach, or an AOE spell: the turn is passed instead.
    skip_pc_turn(true);
  }
}

void fightWithoutTarget(const SkillId& ability) {
  if (isBuff(ability)) {
    castAt(kPlayer, ability);
  } else if (isSpell(ability)) {
    const CombatantId framed = game.possible_spell_target;
    // With no living monster framed, nothing is cast and the turn is not passed either.
    if (framed <= kPlayer || !isAlive(framed)) return;
    castAt(framed, ability);
    // Cleared so that the next idle turn does not cast at the same frame again.
    game.possible_spell_target = 0;
  } else {
    if (!isHeldFast()) regenStamina();
    skip_pc_turn(true);
  }
}

void playCombatTurn() {
  if (game.pc_last_target > 0 &&
      !checkLineOfSight(game.adventurer, combatant(game.pc_last_target).pos)) {
    // A target out of sight is forgotten at once, so this same turn is already played without one.
    game.pc_last_target = 0;
  }
  // A copy, so the ability stays the same throughout the turn even if game.active_ability changes
  // on the way.
  const SkillId ability = game.active_ability;
  if (game.pc_last_target > 0 && isAlive(game.pc_last_target)) {
    fightTarget(game.pc_last_target, ability);
  } else {
    fightWithoutTarget(ability);
  }
}

void playIdleTurn() {
  // An ability that costs more energy than is left is dropped first, and the turn falls back to a
  // plain strike.
  if (!game.active_ability.empty() &&
      skillInfo(game.active_ability).stamina > getStat("c_stamina")) {
    clearActiveAbility();
  }
  if (game.combat == 0) {
    endPeacefulRound();
  } else {
    playCombatTurn();
  }
}

void countTick() {
  if (game.modal || game.qv2_timer_action || !isVisiting()) {
    game.qv2_timer_count = 0;
    game.qv2_timer_action = false;
    return;
  }
  // A question sets no modal screen: the player may leave it standing, and the game plays on.
  if (++game.qv2_timer_count <= kQuietTicks) return;
  game.qv2_timer_count = 0;
  playIdleTurn();
}

void d_timer();

void qv2_action_timer() {
  countTick();
  platform::after(kRearmDelay, d_timer);
}

void d_timer() {
  // When Action Mode is off, this clears the flag and arms no timer, which ends the chain and lets
  // start_timer begin a new one. While the flag is set, start_timer does nothing, so two chains
  // never run side by side.
  game.action_timer_running = game.qv2_action;
  if (game.qv2_action) platform::after(kTickDelay, qv2_action_timer);
}

}  // namespace

void start_timer() {
  if (!game.action_timer_running) d_timer();
}

}  // namespace hollowmere
