#include "combat/fight/clock.h"

#include <utility>

#include "combat/classes/class_points.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/mob_turns.h"
#include "combat/fight/roster.h"
#include "combat/fight/upkeep.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "items/equipment.h"
#include "screen/abilities/ability_bar.h"
#include "screen/abilities/targeting.h"
#include "screen/layers.h"
#include "screen/play/figure.h"
#include "screen/play/vitals.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/player_row.h"
#include "shell/store/status_log.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr double kStepDelay = 20;
constexpr double kCrowdedStepDelay = 50;
constexpr int kCrowd = 3;  // More monsters than this make a fight crowded.
constexpr double kMobCastDelay = 100;
constexpr int kFarthestPursuit = 7;

void d_nextAttacker();

// Every visit begins with a chain at rest: the timers of the one before never report back.
CombatChain& chain() {
  if (game.chain.visit != game.visit) game.chain = {.visit = game.visit};
  return game.chain;
}

// The one place from which the chain moves on.
void stepWhenQuiet() {
  CombatChain& state = chain();
  if (!state.turnOver || state.stepsInFlight > 0 || state.timerRunning) return;
  state.timerRunning = true;
  SaveLevelCache();
  afterDuringVisit(game.qv2_combat_mobs > kCrowd ? kCrowdedStepDelay : kStepDelay, [] {
    chain().timerRunning = false;
    // An action that began during the wait brings the chain back here when it has landed.
    if (chain().stepsInFlight > 0) return;
    chain().turnOver = false;
    d_nextAttacker();
  });
}

void releaseInput() {
  if (isVisiting() && !game.dng_in_chest && !isCelebrating()) game.modal = false;
}

bool canGoOff(const QueuedSpell& spell) {
  return isAlive(spell.target) && isSpell(spell.skill);
}

// A queued spell leaves its caster due, so an ordinary turn follows whether it goes off or not.
void getMobQueuedAbility(CombatantId mob, const QueuedSpell& spell) {
  setQueuedSpell(mob, {});
  showMobSpellAttack(mob);
  if (canGoOff(spell)) {
    delayedCast(kMobCastDelay, mob, spell.target, spell.skill);
  } else {
    nextAttacker();
  }
}

void getPCQueuedAbility(const QueuedSpell& spell) {
  setQueuedSpell(kPlayer, {});
  if (spell.target == kNobody) {
    castGTAoE(kPlayer, spell.ground, spell.skill);
  } else if (canGoOff(spell)) {
    castSpell(kPlayer, spell.target, spell.skill);
  } else {
    nextAttacker();
  }
}

void actionNextAttack(const CombatantRow& due) {
  game.pet_is_dead = false;
  const bool hasQueuedSpell = !due.queue.skill.empty();
  // A move leaves the input open, and no tap may come between a spell and its target.
  if (hasQueuedSpell) game.modal = true;
  if (due.id == kPlayer) {
    if (hasQueuedSpell) {
      getPCQueuedAbility(due.queue);
    } else {
      pcHighlight();
      releaseInput();
    }
    clearActiveAbility();
  } else {
    clearPCHighlight();
    if (hasQueuedSpell) {
      getMobQueuedAbility(due.id, due.queue);
    } else {
      getMobAttack(due.id);
    }
  }
  refreshCharacterStats();
  refreshMobStatus();
}

void advanceTick() {
  setCombat(game.combat + 1);
  buffCheck();
  if (game.combat % kTicksPerRound == 0) RoundCheck();
}

void d_nextAttacker() {
  // The upkeep of a round may kill either side.
  while (isVisiting()) {
    game.qv2_combat_mobs = getCombatMobsCount();
    const std::optional<CombatantRow> next = firstInLine();
    if (!next || game.qv2_combat_mobs < 1) return endCombat();
    game.combat = std::max(game.combat, 1);
    if (next->next_attack <= game.combat) return actionNextAttack(*next);
    advanceTick();
  }
}

// A spell on oneself or on the ground still goes off; one aimed at a monster is dropped.
void releaseLastSpell() {
  const std::optional<CombatantRow> player = combatantRow(kPlayer);
  if (!isVisiting() || !player || player->queue.skill.empty()) return;
  if (player->queue.target <= kPlayer) getPCQueuedAbility(player->queue);
}

int moveDelay(bool surefooted) {
  int delay = kTicksPerRound;
  delay += percentOf(delay, buffEffect("SPEED_DEBUFF", kPlayer).p2);
  if (hasSkill("haste")) delay -= 1;
  if (isHasted()) delay -= 5;
  if (!surefooted && oneIn(125)) {
    delay += 5;
    status("You stumble...");
  }
  if (getPCArmorType() == ArmorClass::Plate) delay += 1;
  return delay;
}

// Drops the monsters that have fallen behind; true when any is left.
bool checkMoveCombat() {
  bool pursued = false;
  for (const CombatantId mob : monstersInCombat()) {
    if (getDistanceToMob(mob) > kFarthestPursuit) {
      removeCombatant(mob);
    } else {
      pursued = true;
    }
  }
  return pursued;
}

}  // namespace

bool isHasted() {
  return hasBuffEffect("HASTE") || wearsEffect("HASTE");
}

void nextAttacker() {
  if (!isVisiting()) return;
  game.combat_message = 0;
  chain().turnOver = true;
  stepWhenQuiet();
}

void afterInTurn(double milliseconds, std::function<void()> step) {
  if (!isVisiting()) return;
  ++chain().stepsInFlight;
  afterDuringVisit(milliseconds, [step = std::move(step), visit = game.visit] {
    step();
    if (game.visit != visit) return;
    --chain().stepsInFlight;
    stepWhenQuiet();
  });
}

void setCombat(int tick) {
  game.combat = tick;
  saveCombatTick();
}

void startCombat() {
  if (game.combat_mob_id > 0) game.noregen_xy = {};
  game.noncombat_damage.clear();  // What the player has survived is no longer a cause of death.
  game.qv2_has_summoned = false;
  game.pet_is_dead = false;
  setCombat(1);
  removeAllCombatants();
  resetClassPoints();
  addCombatant(kPlayer, 0);
  if (hasPet()) addCombatant(petId(), 0);
  clearOncePerCombat();
  setAdventurerDB();
}

void endCombat() {
  releaseInput();
  game.qv2_combat_mobs = 0;
  game.last_defensive_move.clear();
  clearOncePerCombat();
  releaseLastSpell();
  removeAllCombatants();
  rebaseBuffs(game.combat, petId());
  game.noregen_xy = {game.adventurer, 2};
  // The buffs count the ticks left from here on, so the bar that shows them is drawn after the
  // fight is over.
  setCombat(0);
  clearActiveAbility();
  refreshCharacterStats();
  game.combat_mob_id = 0;
  SaveLevelCache();
  drawAdventurer();
  clearPCHighlight();
}

void skip_pc_turn(bool surefooted) {
  game.pc_just_moved = true;
  if (game.combat == 0) return;
  const int delay = moveDelay(surefooted);
  if (!checkMoveCombat()) return;
  setNextAttack(delay, kPlayer);
  if (hasPet()) setNextAttack(delay, petId());
  nextAttacker();
}

}  // namespace hollowmere
