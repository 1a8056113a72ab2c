/*
 * Decides a turn against the monsters in sight. It picks the best attack, estimates from its pace
 * what share of the player's health the fight will cost, and lets that danger decide whether
 * healing, boosts or supplies come before the blow. weighUp has to follow bestAttack, since it
 * needs the pace, and must precede the helpers that read threat and danger. Each helper returns
 * true once it has acted, which ends the turn.
 */
#include "bot/fighting.h"

#include <algorithm>

#include "bot/attacks.h"
#include "bot/odds.h"
#include "bot/pack.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

using Skills = std::vector<const SkillInfo*>;
using Tokens = std::span<const std::string_view>;

constexpr std::string_view kLasting[] = {"STANCE", "SONG", "LEVELBUFF"};
constexpr std::string_view kPetCalls[] = {"SUMMON_MINION", "SUMMON_WOLF", "SUMMON_SPIRIT_WOLF"};
constexpr std::string_view kBoosts[] = {"ACCURACYBUFF",     "BONUSDAMAGE_BUFF", "DEFENSEBUFF",
                                        "WEAPON_DAMAGEADD", "HEALPERHITBUFF",   "HASTE",
                                        "DAMAGE_SHIELD"};

// The share of the player's health that the rest of a fight is expected to cost.
constexpr double kHardFight = 0.35;
// Danger is a share of present health, so 1 would mean that the fight is expected to cost all of
// it.
constexpr double kDesperateFight = 0.8;

bool hasAny(const SkillInfo& skill, Tokens tokens) {
  return std::ranges::any_of(tokens, [&](std::string_view name) { return skill.effect.has(name); });
}

// What the ability bar offers now.
Skills readySkills(const Career& career) {
  Skills skills;
  for (const SkillId& skill : game.ability_skills) {
    if (career.allows(skill)) skills.push_back(&skillInfo(skill));
  }
  return skills;
}

// The player's view of one turn.
struct Turn {
  Finger& finger;
  Skills skills;
  std::vector<CombatantId> foes;
  int health = getStat("c_hp");
  double threat = 0;  // The damage to be expected in a round.
  double danger = 0;

  bool castOnSelf(const SkillInfo& skill) const {
    finger.useSkill(skill.id, game.adventurer);
    return true;
  }

  bool useSupply(std::string_view token) const {
    const std::optional<ItemId> item = supplyWith(token);
    if (item) finger.useItem(*item, game.adventurer);
    return item.has_value();
  }

  // Two bad rounds could be the end.
  bool isInPeril() const { return health < std::max(3 * threat, 0.25 * getHP()); }
};

// Returns the skill with the most relief above `atLeast`, or null when none exceeds it; each
// better skill raises the bar. With 30 health missing, a heal of 50 counts as 30, and if casting
// takes a round at a threat of 10, 20 remain. A shield is not capped, as it can protect health
// that is not missing.
const SkillInfo* bestRelief(const Turn& turn, double atLeast) {
  const int wounds = getHP() - turn.health;
  const SkillInfo* best = nullptr;
  for (const SkillInfo* skill : turn.skills) {
    double relief = expectedRelief(*skill);
    if (!skill->effect.has("SHIELD")) relief = std::min<double>(relief, wounds);
    // What is lost while it is cast comes off.
    relief -= turn.threat * ticksOf(*skill) / kTicksPerRound;
    if (relief <= atLeast) continue;
    best = skill;
    atLeast = relief;
  }
  return best;
}

bool saveOwnLife(const Turn& turn) {
  const SkillInfo* relief = bestRelief(turn, 0.08 * getHP());
  // With a threat of 20, casting needs more than 30 health. Below that a potion is preferred, but
  // without one the spell is tried all the same.
  const bool hasTimeToCast = turn.health > 1.5 * turn.threat;
  const bool hasPotion = getStat("health_potions") > 0 && turn.health < 0.6 * getHP();
  if (relief && (hasTimeToCast || !hasPotion)) return turn.castOnSelf(*relief);
  if (hasPotion) {
    turn.finger.drinkHealingPotion();
    return true;
  }
  return game.combat > 0 && !hasBuffEffect("RESIST_BUFF") && turn.useSupply("RESIST_BUFF");
}

bool isBoost(const SkillInfo& skill) {
  // Lasting effects are left to prepare, and a buff already running is not cast again.
  return skill.skill_target == SkillTarget::Self && hasAny(skill, kBoosts) &&
         !hasAny(skill, kLasting) && !hasBuff(skill.id);
}

bool braceForHardFight(const Turn& turn) {
  if (const SkillInfo* relief = bestRelief(turn, 0.12 * getHP())) return turn.castOnSelf(*relief);
  for (const SkillInfo* skill : turn.skills) {
    // Asking for four times the cost leaves at least three quarters of the stamina for attacks: a
    // boost of 10 needs 40.
    if (isBoost(*skill) && getStat("c_stamina") >= 4 * skill->stamina) {
      return turn.castOnSelf(*skill);
    }
  }
  return false;
}

bool reachForSupplies(const Turn& turn) {
  for (const Supply& supply : supplies()) {
    const SkillInfo& skill = *supply.skill;
    const bool helps =
        isBoost(skill) || (expectedRelief(skill) > 0 && turn.health < 0.7 * getHP()) ||
        (skill.effect.has("ENERGY_POTION") && getStat("c_stamina") < getStamina() / 4);
    // Only identified supplies are used, since the choice rests on what the item does.
    if (!supply.known || !helps) continue;
    turn.finger.useItem(supply.item, game.adventurer);
    return true;
  }
  return false;
}

// When no attack of the career can be made, a heal or a boost of its own still claims the fight.
bool claimFight(const Turn& turn, const Attack& attack) {
  if (game.combat == 0 || !isFightUnclaimed()) return false;
  // This attack will claim the fight by itself, so no turn is spent on it. An attack from an item
  // does not count here.
  if (attack.skill && attack.item == kNoItem && growsItsClass(attack.skill->id)) return false;
  for (const SkillInfo* skill : turn.skills) {
    const bool helps = expectedRelief(*skill) > 0 || isBoost(*skill);
    if (helps && canClaimWith(*skill)) return turn.castOnSelf(*skill);
  }
  return false;
}

bool isInSight(CombatantId monster) {
  const Pos cell = combatant(monster).pos;
  return isInWindow(cell) && checkLineOfSight(game.adventurer, cell);
}

std::vector<CombatantId> foesInSight() {
  std::vector<CombatantId> foes = knownMonsters();
  // Erasing keeps the order of knownMonsters, so the nearest foe stays first, as bestAttack
  // requires. During a fight, monsters that have not joined it are left out.
  std::erase_if(foes, [](CombatantId monster) {
    // A teleport can land the player on a monster, which cannot be aimed at there.
    if (getDistanceToMob(monster) == 0) return true;
    if (getDistanceToMob(monster) > 1 && !isInSight(monster)) return true;
    return mobHasEffect(monster, "NOATTACK") || (game.combat > 0 && !isMobInCombat(monster));
  });
  return foes;
}

void weighUp(Turn& turn, const Attack& attack) {
  // The foes fall one by one, so each strikes for as long as those before it last.
  double rounds = 0;
  // Say two foes with 20 and 40 health each threaten 5, the player deals 20 a round and has 50
  // health. The first lasts until round 1 and adds 5 * 1 / 50 = 0.1, the second until round 3 and
  // adds 0.3. The danger is 0.4, just over kHardFight.
  for (const CombatantId foe : turn.foes) {
    const double threat = threatOf(foe);
    rounds += combatant(foe).chp / (attack.pace * kTicksPerRound);
    turn.threat += threat;
    turn.danger += threat * rounds / turn.health;
  }
}

}  // namespace

std::vector<CombatantId> knownMonsters() {
  std::vector<CombatantId> monsters = game.lvl_mobs_index;
  std::erase_if(monsters, [](CombatantId id) {
    const CombatRecord& mob = combatant(id);
    return mob.chp < 1 || mapFog(mob.pos) || isPet(id);
  });
  // A stable sort leaves monsters at equal distance in the order of the index, so that ties fall
  // the same way each time.
  std::ranges::stable_sort(monsters, {}, getDistanceToMob);
  return monsters;
}

bool fight(Finger& finger, const Career& career) {
  std::vector<CombatantId> foes = foesInSight();
  if (foes.empty()) return false;
  Turn turn{.finger = finger, .skills = readySkills(career), .foes = std::move(foes)};
  Attack attack = bestAttack(turn.skills, turn.foes, Wands::Spare);
  weighUp(turn, attack);

  if (game.combat > 0) {
    // Low health alone is not enough: when the foes are nearly beaten, finishing them costs less
    // than healing.
    if (turn.isInPeril() && turn.danger > kHardFight && saveOwnLife(turn)) return true;
    if (turn.danger > kHardFight && braceForHardFight(turn)) return true;
    if (turn.danger > kDesperateFight) {
      if (reachForSupplies(turn)) return true;
      // Charges are spent only when the fight looks desperate and no supply helped. The attack is
      // chosen anew, now with wands allowed.
      attack = bestAttack(turn.skills, turn.foes, Wands::Use);
    }
  }
  // False here means that no foe could be attacked, and the caller may walk closer instead.
  return claimFight(turn, attack) || attack.carryOut(finger);
}

bool prepare(Finger& finger, const Career& career) {
  for (const SkillInfo* skill : readySkills(career)) {
    const Effects& effect = skill->effect;
    // Any running stance or song counts as taken. Otherwise a career with two stances would switch
    // between them for ever.
    const bool isTaken = hasBuff(skill->id) || (effect.has("STANCE") && hasBuffEffect("STANCE")) ||
                         (effect.has("SONG") && hasBuffEffect("SONG"));
    if ((hasAny(*skill, kLasting) && !isTaken) || (hasAny(*skill, kPetCalls) && !hasPet())) {
      finger.useSkill(skill->id, game.adventurer);
      return true;
    }
  }
  return false;
}

bool giveFirstAid(Finger& finger, const Career& career) {
  // Meant for damage over time that goes on at a quarter of health or less, where resting might
  // not be enough.
  if (getStat("c_hp") > getHP() / 4 || !hasBuffEffect("DOT")) return false;
  // The foes are not weighed, so threat stays 0: there is always time to cast, and a potion is
  // drunk only when no skill gives enough relief.
  return saveOwnLife({.finger = finger, .skills = readySkills(career)});
}

}  // namespace hollowmere::bot
