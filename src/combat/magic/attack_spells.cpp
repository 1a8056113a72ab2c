/*
 * Resolves an attack spell by its shape. magicAttack first settles whether a mirror turns the
 * spell back or absorbs it, then strikeByShape picks the area, cone, line, volley, charm or plain
 * strike. The outcome tells the caller about the turn: AreaUnderWay means that the area has yet to
 * land and will hand the turn on itself, Resolved that the spell is done.
 */
#include "combat/magic/attack_spells.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "combat/attack/attack.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/magic/spell_animations.h"
#include "combat/magic/spell_shapes.h"
#include "combat/skills/skill_list.h"
#include "explore/sight.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/status_log.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// Each once, in the order of the cells. The player hides the pet.
std::vector<CombatantId> combatantsOn(const std::vector<Pos>& cells) {
  std::vector<CombatantId> found;
  for (const Pos cell : cells) {
    const CombatantId id = getMobXY(cell);
    // The lines of a cone can share cells, and without this search somebody standing there would
    // be struck once for each line.
    if (id != kNobody && std::ranges::find(found, id) == found.end()) found.push_back(id);
  }
  return found;
}

void getLineSpots(std::vector<Pos>& cells, Pos from, Pos to) {
  for (const Pos cell : getSpellLineOfSight(from, to)) cells.push_back(cell);
}

void castLine(CombatantId caster, CombatantId target, std::string_view skill) {
  std::vector<Pos> cells;
  getLineSpots(cells, combatant(caster).pos, combatant(target).pos);
  // The victims are all gathered before the first strike, so a death on the way does not change
  // who else is struck. Whoever stands on the line is hit, whichever side they are on.
  for (const CombatantId id : combatantsOn(cells)) {
    if (id != caster) basicAttack(caster, id, skill);
  }
}

// Unlike a line, a cone does not spare its caster.
void castCone(CombatantId caster, CombatantId target, std::string_view skill) {
  const Cone cone = coneBetween(combatant(caster).pos, combatant(target).pos);
  std::vector<Pos> cells;
  for (const Pos end : cone.ends) getLineSpots(cells, cone.origin, end);
  for (const CombatantId id : combatantsOn(cells)) basicAttack(caster, id, skill);
}

void strikeWhileAllLive(int strikes, CombatantId caster, CombatantId target,
                        std::string_view skill) {
  // Asked before each strike, so that a volley breaks off as soon as the answer is no.
  for (int strike = 0; strike < strikes && combatantsAlive(); ++strike) {
    basicAttack(caster, target, skill);
  }
}

SpellOutcome strikeByShape(CombatantId caster, CombatantId target, std::string_view skill) {
  const Effects& effects = skillInfo(skill).effect;
  // The order of the branches decides for a spell with several of these effects: one with both
  // CONE and LINE is cast as a cone.
  if (effects.has("PBAOE")) {
    castGTAoE(caster, combatant(target).pos, skill);
    return SpellOutcome::AreaUnderWay;
  }

  if (effects.has("CONE")) {
    castCone(caster, target, skill);
  } else if (effects.has("LINE")) {
    castLine(caster, target, skill);
  } else if (const Effect& shots = effects["SHOOT_EVERY"]) {
    // Here the count covers the whole volley, first shot included.
    strikeWhileAllLive(shotCount(shots, getAbilityLevel(caster, skill)), caster, target, skill);
  } else if (effects.has("CHARM")) {
    castCharm(caster, target, skill);
  } else {
    basicAttack(caster, target, skill);
    // These strikes come on top of the one above: a count of 2 makes up to three in all.
    strikeWhileAllLive(extraStrikes(skill), caster, target, skill);
  }
  return SpellOutcome::Resolved;
}

void reportAbsorbed(CombatantId caster, CombatantId target, std::string_view skill) {
  if (caster == kPlayer) {
    status(fmt::format("Your {} was absorbed by the {}'s shield.", getSkillName(skill),
                       getMobName(target)));
  } else if (target == kPlayer) {
    status(fmt::format("The {}'s {} was absorbed.", getMobName(caster), getSkillName(skill)));
  }
}

SpellOutcome reflectSpell(CombatantId reflector, CombatantId victim, std::string_view skill) {
  status(reflector == kPlayer ? "You reflect a spell"
                              : fmt::format("The {} reflects a spell.", getMobName(reflector)));
  castSpellAnimation(reflector, victim, skill);
  // The reflector now acts as the caster. The spell goes straight to its shape and not through
  // magicAttack, so mirrors are not asked a second time.
  return strikeByShape(reflector, victim, skill);
}

}  // namespace

SpellOutcome magicAttack(CombatantId caster, CombatantId target, std::string_view skill) {
  // Cleared for the new attack, since useMobStamina leaves a mob's energy alone while the flag
  // from an earlier kill is set.
  game.mob_is_dead = false;
  // A point-blank spell is aimed at its own caster, whose mirror does not stand in its way.
  const bool mirrored = target != caster && hasBuffEffect("REFLECT_SPELL", target);
  if (!mirrored) return strikeByShape(caster, target, skill);
  // With a mirror on the target alone the spell flies back at its caster; with one on both sides
  // it is absorbed and nobody is struck.
  if (!hasBuffEffect("REFLECT_SPELL", caster)) return reflectSpell(target, caster, skill);
  reportAbsorbed(caster, target, skill);
  return SpellOutcome::Resolved;
}

}  // namespace hollowmere
