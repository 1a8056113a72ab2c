/*
 * Carries a melee action from the player's choice to the end of the turn. meleeCombat records the
 * target and either casts or lunges; meleeAttack then waits, lets swingWeapon deal the blows,
 * calls nextAttacker and settles the cost. Monsters and pets enter at meleeAttack, so the same
 * swing serves them. During a swing, combatantsAlive decides whether further strikes follow.
 */
#include "combat/fight/melee.h"

#include <algorithm>

#include "combat/attack/attack.h"
#include "combat/classes/class_points.h"
#include "combat/classes/held_classes.h"
#include "combat/classes/levelling.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/lunges.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "screen/layers.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr double kPlayerSwingDelay = 200;
constexpr int kStrikeClassPoints = 10;

// Strikes everyone around the attacker, the main target once more among them.
void combatAoE(CombatantId attacker, std::string_view skill) {
  for (const Pos cell : cellsAround(combatant(attacker).pos, 1)) {
    const CombatantId victim = getMobXY(cell);
    if (victim != kNobody && victim != attacker) basicAttack(attacker, victim, skill);
  }
}

// A monster's levels above 5 count half: level 15 gives 5 + 10 / 2 = 10.
int doubleAttackLevel(CombatantId attacker) {
  if (attacker == kPlayer) return getSkillClassLevel("autodouble");
  const int level = getMobLevel(attacker);
  return level < 5 ? level : 5 + (level - 5) / 2;
}

void tryDoubleAttack(CombatantId attacker, CombatantId target) {
  if (!combatantsAlive() || !hasSkill("autodouble", attacker)) return;
  // The roll must be below 2 plus the level, which counts up to 20; levels 20 and 30 both need a
  // roll under 22.
  if (2 + std::min(doubleAttackLevel(attacker), 20) <= Random(100)) return;
  basicAttack(attacker, target, "");
  floatingText("** DOUBLE ATTACK **", Colour::Mint, attacker, 18);
}

// The skill's percentage comes first, then the reductions, each on what is left. A delay of 21
// falls to 19 with the skill "haste" and to 17 if isHasted holds too. Only a SPEED of 0 gives no
// delay at all.
int swingDelay(int delay, CombatantId attacker, std::string_view skill) {
  const Effect& speed = explodeEffect("SPEED", skill);
  if (speed && speed.p2 == 0) return 0;
  if (speed) delay = percentOf(delay, speed.p2);
  if (attacker == kPlayer) {
    if (hasSkill("haste")) delay -= hasteReduction(delay);
    if (isHasted()) delay -= hasteReduction(delay) + 1;
  }
  return std::max(delay, 1);
}

void swingWeapon(CombatantId attacker, CombatantId target, std::string_view skill) {
  // Either one may have died while the swing was pending.
  if (!isAlive(attacker) || !isAlive(target)) return;
  const int weaponDelay = combatant(attacker).attack_delay;
  // Left over from an earlier kill, this flag would suppress the extra strikes.
  game.mob_is_dead = false;
  // Has to precede the first blow: it sets a newcomer to full health, which would undo the damage.
  inCombatCheck(target);

  basicAttack(attacker, target, skill);
  if (hasEffect("FLURRY", skill)) combatAoE(attacker, skill);
  if (skill.empty()) tryDoubleAttack(attacker, target);
  for (int left = extraStrikes(skill); left > 0 && combatantsAlive(); --left) {
    basicAttack(attacker, target, skill);
  }
  setNextAttack(swingDelay(weaponDelay, attacker, skill), attacker);
}

// A plain strike gives a point of energy back.
void paySwing(CombatantId attacker, std::string_view skill) {
  const int cost = skill.empty() ? -1 : skillInfo(skill).stamina;
  // For the player a negative cost is a gain, so a plain strike's -1 becomes one point through
  // regenStamina.
  if (attacker == kPlayer && cost < 0) {
    regenStamina(-cost);
  } else {
    spendStamina(cost, attacker);
  }
  addOncePerCombat(skill);
}

}  // namespace

void meleeCombat(CombatantId target, Direction direction, std::string_view chosenSkill) {
  const SkillId skill(chosenSkill);  // The view may be of the active ability, which can be cleared.
  clearPCHighlight();
  if (!skill.empty()) check_skill_new_class(skill);
  game.modal = true;
  game.combat_mob_id = target;
  if (target > 0 && !isPet(target)) game.pc_last_target = target;
  game.combat_message = 0;
  game.pc_just_moved = false;

  if (isSpell(skill)) {
    magicCombat(kPlayer, target, skill);
  } else {
    game.last_defensive_move.clear();
    animatePCMeleeAttack(direction, skill);
    if (!skill.empty()) {
      // Counted as the strike is launched, even if the swing is dropped later.
      addSkillUse(skill);
      addCombatSkillValue(skill, kStrikeClassPoints);
    }
    meleeAttack(kPlayerSwingDelay, kPlayer, target, skill);
  }
  if (!game.active_ability.empty()) game.ability_button_page = 1;
}

void meleeAttack(double milliseconds, CombatantId attacker, CombatantId target,
                 std::string_view skill) {
  afterInTurn(milliseconds, [attacker, target, skill = SkillId(skill)] {
    swingWeapon(attacker, target, skill);
    // Runs also when swingWeapon gave up early, or the turn would never end.
    nextAttacker();
    if (!game.pc_is_dead) paySwing(attacker, skill);
  });
}

}  // namespace hollowmere
