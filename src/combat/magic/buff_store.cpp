/*
 * Keeps timed effects in a database table and answers questions about them by looking up the
 * effects of each row's skill. New rows come from setBuffbySegment alone, which deletes before it
 * inserts, so a holder has at most one row for a skill. Durations are stored as the fight's clock
 * plus ticks; the clock stands at 0 outside a fight, so the same sum then gives the ticks that
 * remain. rebaseBuffs makes the change from one meaning to the other when a fight ends.
 */
#include "combat/magic/buff_store.h"

#include <algorithm>

#include "combat/classes/held_classes.h"
#include "combat/fight/clock.h"
#include "combat/skills/skill_list.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// The columns value3 and value4 are written as 0 and are not read back.
Buff readBuff(const Row& row) {
  return {
      .holder = row.integer("id"),
      .skill = row.text("buff"),
      .duration = row.integer("duration"),
      .level = row.integer("level"),
      .value1 = row.integer("value1"),
      .value2 = row.integer("value2"),
  };
}

std::vector<Buff> readBuffs(const std::vector<Row>& rows) {
  std::vector<Buff> buffs;
  buffs.reserve(rows.size());
  for (const Row& row : rows) buffs.push_back(readBuff(row));
  return buffs;
}

// The getters below replace a missing row with a default Buff, which is where their level of 1 and
// values of 0 come from.
std::optional<Buff> findBuff(std::string_view skill, CombatantId holder) {
  const auto row = db().lastRow("SELECT * FROM combat_buffs WHERE id=? AND buff=?", holder, skill);
  if (!row) return std::nullopt;
  return readBuff(*row);
}

// The second argument settles what becomes of a row that reaches exactly 0. ageBuffs passes 1,
// which drops it; rebaseBuffs passes 0, which keeps it, since a row is still in force at its end
// tick.
void shortenBuffs(int ticks, int shortestKept) {
  db().exec("UPDATE combat_buffs SET duration=duration-?", ticks);
  db().exec("DELETE FROM combat_buffs WHERE duration<?", shortestKept);
}

}  // namespace

void createBuffTable() {
  recreateTable("combat_buffs", "id, buff, duration, level, value1, value2, value3, value4");
}

void setBuff(std::string_view skill, double rounds, CombatantId holder, int value1, int value2) {
  setBuffbySegment(skill, roundHalfUp(rounds * kTicksPerRound), holder, value1, value2);
}

void setBuffbySegment(std::string_view skill, int ticks, CombatantId holder, int value1,
                      int value2) {
  // Besides preventing duplicates, this moves a renewed row to the end of the table, and
  // buffWithEffect relies on that to find the latest.
  removeBuff(skill, holder);
  // At tick 100 of a fight, 30 ticks are stored as 130; outside one they are stored as 30.
  db().exec("INSERT INTO combat_buffs VALUES (?, ?, ?, ?, ?, ?, 0, 0)", holder, skill,
            game.combat + ticks, getAbilityLevel(holder, skill), value1, value2);
}

void setRollingDebuff(std::string_view skill, CombatantId holder, int rounds) {
  if (hasBuff(skill, holder)) {
    // No rounds are passed, so the end stays where the first stack put it and all stacks run out
    // together.
    addBuffValue1(skill, holder, 1);
  } else {
    setBuff(skill, rounds, holder, 1);
  }
}

// Counts from the current tick and discards the old end, whereas addBuffValue1 moves the end on
// from where it was.
void setBuffDuration(std::string_view skill, int rounds, CombatantId holder) {
  db().exec("UPDATE combat_buffs SET duration=? WHERE id=? AND buff=?",
            game.combat + rounds * kTicksPerRound, holder, skill);
}

void addBuffValue1(std::string_view skill, CombatantId holder, int amount, int rounds) {
  db().exec("UPDATE combat_buffs SET value1=value1+?, duration=duration+? WHERE id=? AND buff=?",
            amount, rounds * kTicksPerRound, holder, skill);
}

// Only the amount is negated: rounds passed here still lengthen the row while its value falls.
int removeBuffValue1(std::string_view skill, CombatantId holder, int amount, int rounds) {
  addBuffValue1(skill, holder, -amount, rounds);
  return getBuffValue1(skill, holder);
}

int damageMagicShield(std::string_view skill, CombatantId holder, int amount) {
  // A shield of 12 hit for 20 takes 12 and is removed; hit for 5 it takes 5 and keeps 7. Without a
  // row nothing is taken from a positive amount.
  const int taken = std::min(amount, getBuffValue1(skill, holder));
  if (removeBuffValue1(skill, holder, taken) <= 0) removeBuff(skill, holder);
  return taken;
}

void removeBuff(std::string_view skill, CombatantId holder) {
  db().exec("DELETE FROM combat_buffs WHERE id=? AND buff=?", holder, skill);
}

void removeBuffsOf(CombatantId holder) {
  db().exec("DELETE FROM combat_buffs WHERE id=?", holder);
}

void clearLevelBuffs() {
  // The loop runs over a copy, so rows can be deleted on the way.
  for (const Buff& buff : buffsOf(kPlayer)) {
    if (hasEffect("LEVELBUFF", buff.skill)) removeBuff(buff.skill);
  }
}

void buffCheck() {
  // The comparison is strict, so a row that ends at the current tick still counts during it.
  db().exec("DELETE FROM combat_buffs WHERE duration<?", game.combat);
}

void ageBuffs(int ticks) {
  shortenBuffs(ticks, 1);
}

// A row that ends at tick 130 is left with 30 when the fight ended at 100. Call it once for each
// fight, as a second call would take the tick off again.
void rebaseBuffs(int tick, CombatantId pet) {
  db().exec("DELETE FROM combat_buffs WHERE id NOT IN (?, ?)", kPlayer, pet);
  shortenBuffs(tick, 0);
}

std::vector<Buff> allBuffs() {
  return readBuffs(db().query("SELECT * FROM combat_buffs ORDER BY rowid"));
}

std::vector<Buff> buffsOf(CombatantId holder) {
  return readBuffs(db().query("SELECT * FROM combat_buffs WHERE id=? ORDER BY rowid", holder));
}

bool hasBuff(std::string_view skill, CombatantId holder) {
  return findBuff(skill, holder).has_value();
}

int getBuffLevel(std::string_view skill, CombatantId holder) {
  return findBuff(skill, holder).value_or(Buff{}).level;
}

int getBuffValue1(std::string_view skill, CombatantId holder) {
  return findBuff(skill, holder).value_or(Buff{}).value1;
}

// Effects are held by the skill and not by the table, so the query cannot filter on them. Each
// match overwrites the one before, which leaves the row written last.
std::optional<Buff> buffWithEffect(std::string_view effect, CombatantId holder) {
  std::optional<Buff> latest;
  for (Buff& buff : buffsOf(holder)) {
    if (hasEffect(effect, buff.skill)) latest = std::move(buff);
  }
  return latest;
}

bool hasBuffEffect(std::string_view effect, CombatantId holder) {
  return buffWithEffect(effect, holder).has_value();
}

SkillId getBuffEffectPower(std::string_view effect, CombatantId holder) {
  return buffWithEffect(effect, holder).value_or(Buff{}).skill;
}

const Effect& buffEffect(std::string_view effect, CombatantId holder) {
  return explodeEffect(effect, getBuffEffectPower(effect, holder));
}

int buffStacks(std::string_view effect, CombatantId holder) {
  return buffWithEffect(effect, holder).value_or(Buff{}).value1;
}

bool isBuff(std::string_view skill) {
  return hasEffect("BUFF", skill);
}

// Damage over time is left out, so castSpell credits such a skill as an attack unless it is also a
// buff.
bool isDebuff(std::string_view skill) {
  return hasEffect("ON_DEBUFF", skill) && !hasEffect("DOT", skill);
}

}  // namespace hollowmere
