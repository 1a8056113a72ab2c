/*
 * Resolves one attack, from the roll to its consequences. basicAttack rolls, records the dice and
 * then takes one of two paths: a hit works out and deals its damage, while a miss shows what
 * stopped the strike and lets the defender answer. An answer is itself a basicAttack, so strikes
 * can nest, and either side may be dead when an inner one returns. Whatever follows an answer must
 * therefore check for life again.
 */
#include "combat/attack/attack.h"

#include <fmt/format.h>

#include "combat/attack/damage.h"
#include "combat/attack/damage_formula.h"
#include "combat/attack/on_hit.h"
#include "combat/attack/to_hit.h"
#include "combat/attack/weapon_effects.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/lunges.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "explore/position.h"
#include "screen/play/log_view.h"
#include "shell/helpers/sounds.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/status_log.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// A strike with which a practised defender may answer the attack it has just stopped.
struct Retort {
  Defense defense;
  std::string_view knack;  // The skill it takes.
  std::string_view strike;
  std::string_view label;
};

// Only the defences listed here can draw a retort; Block and Resist have none. The empty strike of
// the first row makes a riposte a plain weapon strike.
constexpr Retort kRetorts[] = {
    {Defense::Parry, "autoriposte", "", "** RIPOSTE **"},
    {Defense::Dodge, "autokick", "passivekick", "** KICK **"},
};

// A roll of 14 with a plus of 3 reads "14 (+3)", and with a plus of 0 just "14".
std::string dieText(DieRoll die) {
  return die.plus == 0 ? std::to_string(die.roll) : fmt::format("{} ({:+})", die.roll, die.plus);
}

std::string rollString(const Strike& strike, const HitOutcome& outcome) {
  const std::string dice = dieText(outcome.attack) + " vs " + dieText(outcome.defense);
  if (!strike.byPlayer()) {
    return proper(getMobName(strike.attacker)) + (outcome.hit ? " hits: " : " misses: ") + dice;
  }
  // Only the player's line hides the dice; a monster's automatic hit still shows them.
  if (strike.has("AUTOHIT")) return "You automatically hit.";
  return (outcome.hit ? "You hit: " : "You miss: ") + dice;
}

void playOneOf(std::string_view sound, int variants) {
  playSoundFile(fmt::format("sound/{}{}.mp3", sound, Random(variants)));
}

// Remarks on a hit appear over the player's opponent.
CombatantId opponentIn(const Strike& strike) {
  return strike.byPlayer() ? strike.target : strike.attacker;
}

void announceHarmlessHit(const Strike& strike) {
  const std::string& name = strike.info().name;
  status(strike.byPlayer() ? fmt::format("Your {} hits.", name)
                           : fmt::format("The {}'s {} hits.", getMobName(strike.attacker), name));
  floatingText(fmt::format("*** {} ***", name), Colour::White, opponentIn(strike));
}

void wound(const Strike& strike, int damage, int roll) {
  // A 20 stands out in crimson, whatever the damage type.
  if (roll == 20) {
    floatingText(std::to_string(damage), Colour::Crimson, strike.target, 22);
  } else {
    floatingNumber(damage, getDamageColor(strike.damageType()), strike.target);
  }
  dealDamage(damage, strike.target);
  // The weapon's extra damage waits until the blow itself has been dealt, and is skipped if that
  // blow killed.
  if (isAlive(strike.target)) addWeaponEffectDamage(strike, damage);
}

void onHit(const Strike& strike, int roll) {
  const int damage = getAttackDamage(strike, roll);
  // Ends the hit here, without hit effects or sound. The test comes before NODAMAGE, so a harmless
  // skill also needs a positive figure to take effect.
  if (damage <= 0) return floatingText("(no damage)", Colour::Slate, opponentIn(strike));
  if (strike.has("NODAMAGE")) {
    announceHarmlessHit(strike);
  } else {
    wound(strike, damage, roll);
  }
  // Follows harmless and wounding hits alike, even when wound() has just killed the target.
  addDidHitEffects(strike, damage);
  if (strike.info().sound.empty()) playOneOf("hit", 4);
}

void playMissSound(const Strike& strike, std::optional<Defense> defense) {
  if (defense == Defense::Block) {
    playOneOf("block", 3);
  } else if (defense == Defense::Parry) {
    playOneOf("parry", 2);
  } else if (defense != Defense::Resist && !isSpell(strike.skill)) {
    // A dodge and a plain miss both end up here, since an empty optional differs from Resist. A
    // spell that was neither blocked nor parried stays silent.
    playSoundFile("sound/miss.mp3");
  }
}

void showMiss(const Strike& strike, const HitOutcome& outcome) {
  const bool playerInvolved = strike.byPlayer() || strike.onPlayer();
  if (outcome.stoppedBy) {
    const std::string_view defense = defenseName(*outcome.stoppedBy);
    if (playerInvolved) floatingDefense(fmt::format("({})", defense), strike.target);
    if (strike.onPlayer() && !strike.byPlayer()) game.last_defensive_move = defense;
  } else if (playerInvolved && outcome.attack.roll > 4) {
    floatingText("(absorbed)", Colour::Slate, strike.target);
  } else {
    // Also covers unstopped misses in which the player has no part, however high the roll.
    floatingText("(miss)", Colour::Slate, strike.attacker);
  }
}

// A pet's sweep, line or area finds its master and itself among the cells it covers, and the pet
// keeps its abilities from the days when it was a monster.
bool isSpared(CombatantId attacker, CombatantId target) {
  return isPet(attacker) && (target == kPlayer || target == attacker);
}

void removeBuffWith(std::string_view effect, CombatantId holder) {
  if (const std::optional<Buff> buff = buffWithEffect(effect, holder)) {
    removeBuff(buff->skill, holder);
  }
}

// It comes before the answering strike, which may take the attacker off the map.
void lungeBack(const Strike& attack) {
  if (attack.onPlayer()) animatePCMeleeAttack(getButtonFromID(attack.attacker));
}

void tryRetort(const Strike& attack, const Retort& retort) {
  const CombatantId defender = attack.target;
  if (!hasSkill(retort.knack, defender)) return;
  const int level =
      attack.onPlayer() ? getSkillClassLevel(retort.knack) : getMobLevel(defender) / 2;
  // At level 20 the retort goes ahead when Random(100) gives less than 30. A monster counts half
  // its level, so one of level 40 has the same chance.
  if (10 + level <= Random(100)) return;
  lungeBack(attack);
  // This strike can be stopped and answered in turn, if the first attacker has a knack for it as
  // well.
  if (combatantsAlive()) basicAttack(defender, attack.attacker, retort.strike);
  floatingText(retort.label, Colour::Mint, defender, 18);
}

void tryCounter(const Strike& attack) {
  // Holds the skill whose buff gives the effect, by which that buff is removed below.
  const SkillId stance = getBuffEffectPower("COUNTER", attack.target);
  // A retort just before this may have killed the attacker. The player's own attacks are never
  // countered.
  if (stance.empty() || attack.byPlayer() || !isAlive(attack.attacker)) return;
  // Spent before the strike, or two who both wait to counter would answer each other for ever.
  removeBuff(stance, attack.target);
  lungeBack(attack);
  basicAttack(attack.target, attack.attacker, "counterstrike");
  setNextAttackTick(0, attack.target);
}

void onMiss(const Strike& strike, std::optional<Defense> defense) {
  // A miss costs the attacker these bonuses before any answer is made, so they are gone if the
  // answer leads to further strikes.
  if (!strike.has("FEINT")) {
    removeBuffWith("ROLLING_ACCURACY", strike.attacker);
    removeBuffWith("ROLLING_DAMAGE", strike.attacker);
  }
  // One parry may bring both a riposte and a counterstrike, in this order.
  for (const Retort& retort : kRetorts) {
    if (defense == retort.defense) tryRetort(strike, retort);
  }
  tryCounter(strike);
}

}  // namespace

void basicAttack(CombatantId attacker, CombatantId target, std::string_view skill) {
  if (game.pc_is_dead || !isAlive(attacker) || !isAlive(target)) return;
  if (isSpared(attacker, target)) return;
  const Strike strike{attacker, target, SkillId(skill)};
  const int roll = attackRoll(strike);
  HitOutcome outcome = didHit(strike, roll);
  // What the target has spent on its defence stays spent.
  if (strike.has("AUTOHIT")) outcome.hit = true;
  // Comes before the damage and the answers, as a nested strike would otherwise insert its own
  // roll first.
  insertRollString(rollString(strike, outcome), attacker);
  // Forgets the defence against the previous strike; showMiss() sets it again only if this one is
  // stopped too.
  if (strike.onPlayer()) game.last_defensive_move.clear();

  if (outcome.hit) {
    onHit(strike, roll);
  } else {
    playMissSound(strike, outcome.stoppedBy);
    showMiss(strike, outcome);
    onMiss(strike, outcome.stoppedBy);
  }
}

}  // namespace hollowmere
