/*
 * Picks the bot's next attack by estimating how fast each choice would wear down all foes
 * together. Each usable skill or wand is paired with each foe it reaches, and the pair's expected
 * damage becomes a pace in health per tick. That pace is weighted by the target's urgency and by
 * the skill's worth to the career, and the highest product wins. `Attack::carryOut` then plays the
 * choice through the `Finger`.
 */
#include "bot/attacks.h"

#include <algorithm>
#include <cmath>

#include "bot/careers.h"
#include "bot/odds.h"
#include "bot/pack.h"
#include "combat/fight/combatants.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/spell_shapes.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

using Foes = std::vector<CombatantId>;

// One skill on one target.
struct Option {
  Attack attack;
  // Expected from one use, summed over all foes it catches and not just the target.
  double damage = 0;
  double urgency = 1;  // How much more than others its target deserves to die first.
};

// The order of the tests matters. A skill that is no spell needs an adjacent foe, and a PBAOE is
// measured by its radius alone, without range or line of sight. An AOE of radius 2 needs a target
// at least 3 cells away.
bool reaches(const SkillInfo& skill, Pos cell) {
  const int distance = getDistance(cell);
  const Effects& effect = skill.effect;
  if (effect.has("RUSH")) return false;
  if (!isSpell(skill.id)) return distance == 1;
  if (effect.has("PBAOE")) return distance <= effect["PBAOE"].p2;
  // A blast does not spare its caster.
  if (effect.has("AOE") && distance <= effect["AOE"].p2) return false;
  return distance <= skill.range && checkLineOfSight(game.adventurer, cell);
}

// A cell counts as inside when it lies on a line from the cone's origin to one of its ends.
bool isInCone(Pos aim, Pos cell) {
  const Cone cone = coneBetween(game.adventurer, aim);
  return std::ranges::any_of(cone.ends, [&](Pos end) {
    return std::ranges::count(getSpellLineOfSight(cone.origin, end), cell) > 0;
  });
}

// The first effect found decides the shape: FLURRY and PBAOE are measured from the player, AOE
// from the aimed cell. Without any of them only the aimed cell is hit.
bool catches(const SkillInfo& skill, Pos aim, Pos cell) {
  const Effects& effect = skill.effect;
  if (effect.has("FLURRY")) return getDistance(cell) == 1;
  if (effect.has("PBAOE")) return getDistance(cell) <= effect["PBAOE"].p2;
  if (effect.has("AOE")) return getDistance(aim, cell) <= effect["AOE"].p2;
  if (effect.has("CONE")) return isInCone(aim, cell);
  if (effect.has("LINE")) return std::ranges::count(getLineOfSight(game.adventurer, aim), cell) > 0;
  return cell == aim;
}

// The extra strike is added up front, and the loop then counts the adjacent target again with the
// rest. Three adjacent foes at 4 each give 4 + 12 = 16.
double damageToAll(const SkillInfo& skill, CombatantId target, const Foes& foes) {
  const Pos aim = combatant(target).pos;
  // A flurry strikes its target twice.
  double damage = skill.effect.has("FLURRY") ? expectedDamage(skill, target) : 0;
  for (const CombatantId foe : foes) {
    if (catches(skill, aim, combatant(foe).pos)) damage += expectedDamage(skill, foe);
  }
  return damage;
}

void addOptions(std::vector<Option>& options, const SkillInfo& skill, ItemId item,
                const Foes& foes) {
  if (isBuff(skill.id)) return;
  for (const CombatantId foe : foes) {
    const CombatRecord& mob = combatant(foe);
    if (!reaches(skill, mob.pos)) continue;
    const Pos aim = skill.skill_target == SkillTarget::Self ? game.adventurer : mob.pos;
    // Urgency grows with threat and falls with health: threat 7 and health 4 give 2 to the power
    // 0.3, about 1.23. The added 1 keeps a foe without threat above zero.
    options.push_back({.attack = {&skill, item, aim},
                       .damage = damageToAll(skill, foe, foes),
                       .urgency = std::pow((threatOf(foe) + 1) / mob.chp, 0.3)});
  }
}

// What can be kept up for ever: plain strikes, each of which earns a point of energy, with a skill
// whenever they have paid for it.
double lastingPace(const std::vector<Option>& options, CombatantId foe) {
  const SkillInfo& plain = skillInfo("");
  const double plainDamage = expectedDamage(plain, foe);
  // The floor keeps the result above zero, because `paceOf` divides by it.
  double pace = std::max(plainDamage / ticksOf(plain), 0.01);
  for (const Option& option : options) {
    const SkillInfo& skill = *option.attack.skill;
    if (skill.stamina < 1) continue;
    // One use plus the plain strikes that earn its cost back. With plain strikes of 2 in 4 ticks,
    // a skill of cost 3 that deals 12 in 4 ticks gives (12 + 6) / (4 + 12) = 1.125.
    pace = std::max(pace, (option.damage + skill.stamina * plainDamage) /
                              (ticksOf(skill) + skill.stamina * ticksOf(plain)));
  }
  return pace;
}

// Uses the skill as often as needed or affordable, then finishes at the fallback pace. Health 30,
// damage 10, cost 2, stamina 4, 4 ticks and fallback 0.5 allow two uses and leave 10, so the pace
// is 30 / (8 + 20), about 1.07. With no stamina the result is the fallback itself.
double paceOf(const Option& option, double healthOfFoes, double fallback) {
  const SkillInfo& skill = *option.attack.skill;
  double uses = std::max(healthOfFoes / option.damage, 1.0);
  if (skill.stamina > 0) uses = std::min(uses, 1.0 * getStat("c_stamina") / skill.stamina);
  const double left = std::max(healthOfFoes - uses * option.damage, 0.0);
  return healthOfFoes / (uses * ticksOf(skill) + left / fallback);
}

// A skill that opens a class, or that claims a fight's experience for the career, is worth a
// slower kill.
double classWeight(const SkillInfo& skill, bool mayClaim) {
  if (opensNewClass(skill.id)) return 3;
  return mayClaim && canClaimWith(skill) ? 3 : 1;
}

}  // namespace

// The item is tested first, because a wand's attack carries a skill too. An empty skill id is the
// plain strike, made by stepping at the foe. False means there was nothing to do.
bool Attack::carryOut(Finger& finger) const {
  if (!skill) return false;
  if (item != kNoItem) {
    finger.useItem(item, aim);
  } else if (skill->id.empty()) {
    finger.stepTo(aim);
  } else {
    finger.useSkill(skill->id, aim);
  }
  return true;
}

// `foes` must not be empty, since the first one sets the fallback pace. If no option remains, the
// result has no skill and `carryOut` returns false.
Attack bestAttack(const std::vector<const SkillInfo*>& skills, const Foes& foes, Wands wands) {
  std::vector<Option> options;
  addOptions(options, skillInfo(""), kNoItem, foes);
  for (const SkillInfo* skill : skills) addOptions(options, *skill, kNoItem, foes);
  for (const Supply& supply : wands == Wands::Use ? supplies() : std::vector<Supply>()) {
    if (supply.known) addOptions(options, *supply.skill, supply.item, foes);
  }
  // The plain strike stays even at zero damage, so an adjacent foe still leaves something to do.
  std::erase_if(options, [](const Option& option) {
    return option.damage <= 0 && !option.attack.skill->id.empty();
  });

  double healthOfFoes = 0;
  for (const CombatantId foe : foes) healthOfFoes += combatant(foe).chp;
  const double fallback = lastingPace(options, foes.front());
  const bool unclaimed = isFightUnclaimed();
  Attack best{.pace = fallback};
  double bestMerit = -1;
  for (Option& option : options) {
    // Keeps `paceOf` from dividing by zero for a plain strike that is expected to do nothing.
    option.damage = std::max(option.damage, 0.01);
    option.attack.pace = paceOf(option, healthOfFoes, fallback);
    const double merit =
        option.attack.pace * option.urgency *
        classWeight(*option.attack.skill, unclaimed && option.attack.item == kNoItem);
    // On equal merit the earlier option stays: plain strike, then skills, then wands.
    if (merit <= bestMerit) continue;
    best = option.attack;
    bestMerit = merit;
  }
  return best;
}

}  // namespace hollowmere::bot
