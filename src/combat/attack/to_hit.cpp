/*
 * Settles whether an attack lands. attackRoll makes the die roll, and didHit adds the attacker's
 * bonuses and compares the total with the armour. Only a total that beats the armour makes the
 * target roll its best ready defence, and only a hit that survives this can be taken by a decoy.
 * Defence delays and decoy charges are spent on the way, so didHit must run once for each attack.
 */
#include "combat/attack/to_hit.h"

#include <fmt/format.h>

#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "items/item_record.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// The starting bonus lies far below ordinary values, so the first defence that is ready wins the
// comparison. An empty defence means that the target has none to use.
struct DefenseChoice {
  std::optional<Defense> defense;
  int bonus = -99;
};

// The per-level value of a buff's effect, at the holder's level for the buff's own skill.
int buffValue(std::string_view effect, CombatantId holder) {
  const SkillId skill = getBuffEffectPower(effect, holder);
  if (skill.empty()) return 0;
  return perLevelValue(explodeEffect(effect, skill), getAbilityLevel(holder, skill));
}

int skillValue(const Strike& strike, std::string_view name) {
  const Effect& effect = strike.effect(name);
  return effect ? perLevelValue(effect, getAbilityLevel(strike.attacker, strike.skill)) : 0;
}

int luck(CombatantId id) {
  return hasSkill("luckbonus", id) ? 1 : 0;
}

int attackBonus(const Strike& strike) {
  const CombatantId id = strike.attacker;
  int bonus = isSpell(strike.skill) ? combatant(id).spell_to_hit : combatant(id).to_hit;
  if (strike.byPlayer() && strike.has("RANGED")) {
    // The stored to_hit is treated as including the primary weapon's bonus, which is swapped for
    // the bow's. A to_hit of 6 with a primary bonus of 2 and a bow bonus of 3 becomes 7.
    bonus += itemInfo(getActiveRanged()).tohit_bonus - itemInfo(getPrimaryWeapon()).tohit_bonus;
    if (hasSkill("rangedbonus")) bonus += 2;
  }
  bonus += luck(id) + skillValue(strike, "ACCURACY") - skillValue(strike, "INACCURATE");
  bonus += buffValue("ACCURACYBUFF", id) - buffValue("ACCURACY_DEBUFF", id);
  return bonus + buffStacks("ROLLING_ACCURACY", id) + buffStacks("COMBO", id);
}

// The total that an attack must exceed to get through the armour.
int armorThreshold(const Strike& strike) {
  constexpr int kUnarmored = 4;
  // attackRoll gives a feint a 2 unless the die shows 1, so this low limit lets it past the armour
  // to draw out a defence.
  if (strike.has("FEINT")) return 1;
  const int armor = combatant(strike.target).armor + buffValue("ARMORBUFF", strike.target);
  const std::string_view type = strike.damageType();
  // Armour counts in full, by half or not at all, depending on the type. With 7 armour the total
  // must exceed 11 against a physical attack, 7 against COLD and 4 against FIRE.
  if (type == kPhysical || type == "POISON") return kUnarmored + armor;
  if (type == "MAGIC" || type == "COLD") return kUnarmored + roundDown(armor / 2.0);
  return kUnarmored;
}

// Defences are tried in the order block, parry, dodge, resist. A later one replaces the choice
// only with a strictly higher bonus, so a tie stays with the earlier one.
DefenseChoice bestDefense(const Strike& strike) {
  const CombatRecord& target = combatant(strike.target);
  const CombatantRow row = combatantRow(strike.target).value_or(CombatantRow{.id = strike.target});
  const bool resistible = canResistSpell(strike.skill);

  DefenseChoice choice;
  bool canBlock = row.isReady(Defense::Block);
  const SkillId animatedShield = getBuffEffectPower("ANIMATED_SHIELD", strike.target);
  if (!canBlock && !animatedShield.empty()) {
    canBlock = true;
    choice = {Defense::Block, target.block + getAbilityLevel(strike.target, animatedShield) / 4 +
                                  buffValue("DEFENSEBUFF", strike.target)};
  }
  if (canBlock && (!resistible || !strike.has("NOBLOCK"))) choice = {Defense::Block, target.block};
  // A skill that can be resisted can be parried only if it has CAN_PARRY.
  if (row.isReady(Defense::Parry) && target.parry > choice.bonus &&
      (!resistible || strike.has("CAN_PARRY"))) {
    choice = {Defense::Parry, target.parry};
  }
  if (row.isReady(Defense::Dodge) && target.dodge > choice.bonus) {
    choice = {Defense::Dodge, target.dodge};
  } else if (strike.has("ALWAYS_DODGE") && choice.bonus < target.dodge - 3) {
    choice = {Defense::Dodge, target.dodge - 3};
  }
  if (row.isReady(Defense::Resist) && target.resist > choice.bonus && resistible &&
      !strike.has("NORESIST")) {
    choice = {Defense::Resist, target.resist};
  }
  return choice;
}

bool isPlayerTrainedIn(Defense defense) {
  return hasSkill(defenseName(defense)) ||
         (defense == Defense::Block && hasBuffEffect("ANIMATED_SHIELD"));
}

// The penalty for an untrained player and the buffs apply after the choice, so they don't change
// which defence is used. An untrained dodge of 8 is still picked over a trained parry of 6, and
// then counts as 2.
DefenseChoice getNextDefense(const Strike& strike) {
  if (hasBuffEffect("KNOCKDOWN", strike.target)) return {};
  DefenseChoice choice = bestDefense(strike);
  if (!choice.defense) return choice;
  if (strike.onPlayer() && !isPlayerTrainedIn(*choice.defense)) choice.bonus -= 6;
  choice.bonus += buffValue("DEFENSEBUFF", strike.target) -
                  buffValue("DEFENSE_DEBUFF", strike.target) + luck(strike.target);
  return choice;
}

// PLUSBLOCK, MINUSDODGE and their like make one defence better or worse against a skill.
int modifyDefense(const Strike& strike, Defense defense, int bonus) {
  const std::string name = upper(defenseName(defense));
  // A PLUS effect takes precedence, and a MINUS effect for the same defence is then ignored. With
  // a p2 of 50, a bonus of 10 becomes 15.
  if (const Effect& plus = strike.effect("PLUS" + name)) return bonus + percentOf(bonus, plus.p2);
  return bonus - percentOf(bonus, strike.effect("MINUS" + name).p2);
}

void setDefenseDelay(CombatantId id, Defense defense) {
  setDefenseReadyAt(game.combat + defenseDelay(id, defense), defense, id);
}

// A tie goes to the attacker. COUNTER stops the attack whatever the totals, provided that a
// defence is available at all. The delay is set whether or not the defence succeeds.
void rollDefense(const Strike& strike, HitOutcome& outcome) {
  const DefenseChoice choice = getNextDefense(strike);
  if (!choice.defense) return;
  outcome.defense = {Random(20), modifyDefense(strike, *choice.defense, choice.bonus)};
  int total = outcome.defense.total();
  // The outcome keeps the full roll and bonus, and only the comparison uses the halved total: 12
  // plus 5 counts as 9.
  if (hasBuffEffect("DAZE", strike.target)) total = roundHalfUp(total / 2.0);
  if (outcome.attack.total() < total || hasBuffEffect("COUNTER", strike.target)) {
    outcome.stoppedBy = choice.defense;
  }
  setDefenseDelay(strike.target, *choice.defense);
}

// A shadow or a mirror image takes every other hit, and loses a charge for it.
bool decoyTakesHit(std::string_view effect, CombatantId holder) {
  const SkillId skill = getBuffEffectPower(effect, holder);
  if (skill.empty() || chance(50)) return false;
  // The buff goes once its last charge is used.
  if (removeBuffValue1(skill, holder, 1) < 1) removeBuff(skill, holder);
  return true;
}

std::string shadowLine(const Strike& strike) {
  const bool plain = strike.skill.empty();
  if (strike.onPlayer()) {
    return plain ? "Your shadow helps defend you."
                 : fmt::format("Your shadow helps deflects the {}.", strike.skill);
  }
  return fmt::format("The {}'s shadow deflects your {}.", getMobName(strike.target),
                     plain ? "blow" : strike.skill);
}

std::string mirrorImageLine(const Strike& strike) {
  const bool plain = strike.skill.empty();
  if (strike.onPlayer()) {
    return fmt::format("The {}{} hits your mirror image.", getMobName(strike.attacker),
                       plain ? "" : "'s " + strike.info().name);
  }
  return fmt::format("The {}'s mirror image absorbs your {}.", getMobName(strike.target),
                     plain ? "blow" : strike.info().name);
}

// The shadow is asked first, and a hit that it takes costs the mirror image no charge. With both
// in place, about a quarter of the hits get past.
bool hitsDecoy(const Strike& strike) {
  if (decoyTakesHit("SHADOW", strike.target)) {
    status(shadowLine(strike), Colour::PaleGreen);
    return true;
  }
  if (decoyTakesHit("MIRROR_IMAGE", strike.target)) {
    status(mirrorImageLine(strike), Colour::Cyan);
    return true;
  }
  return false;
}

}  // namespace

int attackRoll(const Strike& strike) {
  int roll = Random(20);
  // A dazed attacker can't roll a 20, which drops to 19. A 2 is halved to 1 and so fails like a
  // natural 1.
  if (hasBuffEffect("DAZE", strike.attacker)) roll = roll < 20 ? roundHalfUp(roll / 2.0) : 19;
  // This precedes the feint and the perfect strike, so neither can rescue a 1.
  if (roll == 1) return roll;
  if (strike.has("FEINT")) return 2;
  // A roll of 18 or more becomes 20, and lower ones become 19.
  if (strike.has("PERFECT")) return roll + 2 >= 20 ? 20 : 19;
  return roll;
}

HitOutcome didHit(const Strike& strike, int roll) {
  HitOutcome outcome{.attack = {roll, attackBonus(strike)}};
  const bool throughArmor = outcome.attack.total() > armorThreshold(strike);
  if (throughArmor) rollDefense(strike, outcome);
  // A 20 lands even when the total falls short of the armour, and in that case no defence is
  // rolled.
  const bool reachesTarget = (throughArmor || roll == 20) && roll > 1 && !outcome.stoppedBy;
  // The order matters because hitsDecoy spends charges: it must run only for attacks that reach
  // the target. A feint is refused last, so it can still use up a decoy's charge.
  outcome.hit = reachesTarget && !hitsDecoy(strike) && !strike.has("FEINT");
  return outcome;
}

}  // namespace hollowmere
