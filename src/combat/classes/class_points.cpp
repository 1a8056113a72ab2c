/*
 * Keeps a tally of points per class in `combat_xp` and splits awarded experience in proportion to
 * it. Skill use and running buffs add points during a fight; addXPtoClasses() turns them into
 * banked class experience without using them up, so several awards in one fight draw on the same
 * growing tally.
 */
#include "combat/classes/class_points.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/classes/class_list.h"
#include "combat/classes/held_classes.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/skill_list.h"
#include "shell/helpers/queries.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr int kPointsPerBuffRound = 2;

// A save has no points table until its first fight.
bool hasPointsTable() {
  return db().hasTable("combat_xp");
}

void insertPoints(std::string_view className, std::int64_t points) {
  db().exec("INSERT INTO combat_xp (class, points) VALUES (?, ?)", className, points);
}

// False when no class has points.
bool shareByPoints(std::int64_t amount) {
  const std::vector<Row> rows = db().query("SELECT class, points FROM combat_xp");
  double total = 0;
  for (const Row& row : rows) total += row.number("points");
  for (const Row& row : rows) {
    // With points 30 and 10, an award of 100 banks 75 and 25. Rounding and the minimum of 1 mean
    // that the shares need not add up to the amount.
    const double share = row.number("points") / total * static_cast<double>(amount);
    bankClassXP(row.text("class"), std::max<std::int64_t>(1, std::llround(share)));
  }
  return !rows.empty();
}

// For a fight in which no skill was used, the banked experience stands in for the points.
bool shareByBankedXP(std::int64_t amount) {
  // Reached only when the table has no rows. The rows inserted here stay until resetClassPoints(),
  // so later awards of the fight are split by them too.
  for (const HeldClass& held : heldClasses()) {
    if (held.xp > 0 && held.level < kMaxClassLevel) insertPoints(held.name, held.xp);
  }
  return shareByPoints(amount);
}

bool earnsPointsEachRound(const Buff& buff) {
  if (buff.holder == kPlayer) return isBuff(buff.skill);
  return hasEffect("ONHIT_DEBUFF", buff.skill) || hasEffect("DOT", buff.skill);
}

}  // namespace

void resetClassPoints() {
  recreateTable("combat_xp", "class, points");
}

void addCombatSkillValue(std::string_view skill, int points) {
  const std::string className = getAbilityClass(skill);
  if (skill == "meditation" || className.empty() || !hasPointsTable()) return;

  const std::int64_t earlier = getSQLValue("points", "combat_xp", "class=?", className).toInt64();
  db().exec("DELETE FROM combat_xp WHERE class=?", className);
  // The old row is already deleted, so a class at its top level loses its points and leaves the
  // award to the others.
  if (getClassLevel(className) < kMaxClassLevel) insertPoints(className, earlier + points);
}

void addBuffDotValues() {
  for (const Buff& buff : allBuffs()) {
    if (earnsPointsEachRound(buff)) addCombatSkillValue(buff.skill, kPointsPerBuffRound);
  }
}

void addXPtoClasses(std::int64_t amount) {
  // The order matters: banked experience is tried only after the points gave no share, and Warrior
  // takes the whole amount when both fail.
  const bool shared = hasPointsTable() && (shareByPoints(amount) || shareByBankedXP(amount));
  if (!shared) bankClassXP("Warrior", amount);
  raiseStat("xp", amount);
}

}  // namespace hollowmere
