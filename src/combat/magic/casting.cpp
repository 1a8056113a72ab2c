/*
 * Takes a spell from the decision to cast it to its landing. magicCombat handles the payment and
 * picks the way on: a buff cast in peace, a surprise after a short pause, an instant cast, or a
 * place in the queue. Those that go off now or after the pause meet in castSpell, which waits out
 * the flight and then lands the spell as a buff or an attack. Landing also hands on the turn, so a
 * path that is added here must lead to nextAttacker once.
 */
#include "combat/magic/casting.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/classes/class_points.h"
#include "combat/classes/levelling.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/labels.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/attack_spells.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/magic/spell_animations.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "screen/abilities/ability_bar.h"
#include "screen/play/figure.h"
#include "screen/play/vitals.h"
#include "screen/sheets/monster_sheet.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// In milliseconds, like the pause below, while the delays of spells are counted in ticks.
constexpr int kSurpriseCastPause = 250;
constexpr int kPauseAfterSpell = 50;
constexpr int kCastingPoseGrowth = 4;
constexpr int kPointsForBuffs = 8;
constexpr int kPointsForAttacks = 10;

constexpr std::string_view kPrimordialBolts[] = {"primordial_fire", "primordial_ice",
                                                 "primordial_lightning"};

void takePlayersTurn(CombatantId target, std::string_view skill, bool fromTimer) {
  if (!fromTimer) game.qv2_timer_action = true;
  game.modal = true;
  check_skill_new_class(skill);
  if (target > kPlayer) {
    game.combat_mob_id = target;
    // A pet can be the target of a spell, but it does not replace the last target that was
    // remembered.
    if (!isPet(target)) game.pc_last_target = target;
  }
  game.last_defensive_move.clear();
}

// No combat starts, but the time that the cast takes passes for every buff.
void castPeacefulBuff(std::string_view skill) {
  const SkillInfo& spell = skillInfo(skill);
  // Time passes before the new buff is written, so the buff does not lose its own casting time.
  ageBuffs(spell.delay);
  useStamina(spell.stamina);
  // A cast that came from an item does not count as use of the skill.
  if (!spendReadiedItem()) addSkillUse(skill);
  castSpell(kPlayer, kPlayer, skill);
}

int castingDelay(CombatantId caster, std::string_view skill) {
  // The player's shot takes as long as the weapon in use; a monster with such a skill keeps the
  // skill's own delay.
  if (caster == kPlayer && hasEffect("RANGED", skill)) return itemInfo(getActiveRanged()).delay;
  return skillInfo(skill).delay;
}

// A sprite keeps its centre, so it grows by half on every side.
void growSprite(Node sprite, double growth) {
  sprite.setSize(sprite.width() + growth, sprite.height() + growth);
}

void mobBeginsCastingAnimation(CombatantId id) {
  CombatRecord* mob = findCombatant(id);
  // The posed sprite doubles as a flag: while it exists the monster is already enlarged and must
  // not grow again. showMobSpellAttack shrinks it and clears the flag.
  if (!mob || mob->posed_sprite.exists()) return;
  mob->posed_sprite = mob->graphic_id;
  growSprite(mob->posed_sprite, kCastingPoseGrowth);
}

void beginCasting(CombatantId caster, std::string_view skill) {
  const SkillInfo& spell = skillInfo(skill);
  spendStamina(spell.stamina, caster);
  if (caster == kPlayer) {
    // The stamina is already spent here, but a cast from an item skips the casting pose and the
    // count of skill uses.
    if (spendReadiedItem()) return;
    drawAdventurer(skill);
    addSkillUse(skill);
  } else if (spell.skill_type == "magic" || spell.skill_type == "prayer") {
    status(fmt::format("The {} begins casting...", getMobName(caster)));
    mobBeginsCastingAnimation(caster);
  }
}

// Starts the combat. The quicker the spell, the likelier it takes its target by surprise, and then
// it costs no time at all.
bool opensWithSurprise(CombatantId target, int delay) {
  startCombat();
  // After a surprise the target is not yet entered in the fight; for an attack, spellAttack does
  // that on landing.
  if (delay < Random(20)) return true;
  inCombatCheck(target);
  return false;
}

void queueCast(CombatantId caster, CombatantId target, std::string_view skill, int delay) {
  inCombatCheck(caster);
  if (caster == kPlayer && hasSkill("haste")) delay -= hasteReduction(delay);
  // Whatever haste takes off, the spell waits at least one tick.
  queueSpell(caster, {.skill = SkillId(skill), .target = target}, std::max(1, delay));
}

void magicBuff(CombatantId caster, CombatantId target, std::string_view skill) {
  castBuff(caster, target, skill);
  nextAttacker();
  refreshCharacterStats();
}

void spellAttack(CombatantId caster, CombatantId target, std::string_view skill) {
  // The target may have died while the spell was in flight. Then nothing lands, but the turn must
  // still be handed on.
  if (isAlive(target)) {
    inCombatCheck(target);
    // An area ends the turn itself, so going on would call the next attacker twice.
    if (magicAttack(caster, target, skill) == SpellOutcome::AreaUnderWay) return;
  }
  afterInTurn(kPauseAfterSpell, nextAttacker);
}

}  // namespace

void magicCombat(CombatantId caster, CombatantId target, std::string_view skillId, bool fromTimer) {
  // The caller's text may be the active ability, which the steps below can clear.
  const SkillId skill(skillId);
  if (caster == kPlayer) takePlayersTurn(target, skill, fromTimer);
  // Identifying returns before anything is paid, so no stamina or item is spent by the steps
  // below.
  if (skill == kIdentifyAbility) return identifyMob(target);
  if (caster == kPlayer && target == kPlayer && game.combat == 0 && isBuff(skill)) {
    return castPeacefulBuff(skill);
  }

  const int delay = castingDelay(caster, skill);
  beginCasting(caster, skill);
  // The order of the two tests matters, because the second one starts the combat. When it fails,
  // the spell goes on to the branches below as in a fight already under way.
  if (game.combat == 0 && opensWithSurprise(target, delay)) {
    delayedCast(kSurpriseCastPause, caster, target, skill);
  } else if (hasEffect("INSTANT", skill)) {
    // An instant spell goes off first and its delay is served afterwards, as the wait until the
    // caster's next action.
    setNextAttack(delay, caster);
    castSpell(caster, target, skill);
  } else {
    queueCast(caster, target, skill, delay);
  }
}

void queueSpell(CombatantId caster, const QueuedSpell& spell, int delay) {
  setNextAttack(delay, caster);
  setQueuedSpell(caster, spell);
  afterInTurn(kPauseAfterSpell, nextAttacker);
}

void castSpell(CombatantId caster, CombatantId target, std::string_view skill) {
  if (caster == kPlayer) {
    const bool subtle = isBuff(skill) || isDebuff(skill);
    addCombatSkillValue(skill, subtle ? kPointsForBuffs : kPointsForAttacks);
  }
  // Picked after the points are credited, so those go to `primordialbolt` and not to the bolt that
  // flies. The copy also gives the callback below text of its own.
  const SkillId spell(skill == "primordialbolt" ? pickOne(kPrimordialBolts) : skill);
  if (caster != kPlayer) announceSkill(caster, spell, 16);

  const int flight = castSpellAnimation(caster, target, spell);
  castSpellSound(spell);
  const auto land = isBuff(spell) ? magicBuff : spellAttack;
  // The effect waits for the flight to end, so this function returns before anything has landed.
  afterInTurn(flight, [=] { land(caster, target, spell); });

  if (caster == kPlayer) drawAdventurer();
  addOncePerCombat(spell);
}

void delayedCast(double milliseconds, CombatantId caster, CombatantId target,
                 std::string_view skill) {
  // The name is copied, as the caller's text may be gone when the pause ends.
  afterInTurn(milliseconds, [=, spell = SkillId(skill)] { castSpell(caster, target, spell); });
}

void showMobSpellAttack(CombatantId id) {
  CombatRecord* mob = findCombatant(id);
  if (!mob) return;
  growSprite(mob->posed_sprite, -kCastingPoseGrowth);
  mob->posed_sprite = {};
}

bool spendReadiedItem() {
  const ItemId item = getStat("active_ability_item_id");
  if (item == kNoItem) return false;
  itemUsed(item);
  // Clearing the stat makes a readied item good for one cast; the next call returns false unless
  // another has been readied.
  setStat("active_ability_item_id", kNoItem);
  return true;
}

}  // namespace hollowmere
