/*
 * Keeps the fight's order of turns in the table combat_mobs and turns its rows into CombatantRow
 * values. Such a value is a snapshot: the setters write to the table, so a row read earlier does
 * not show their changes and has to be fetched again. Times are stored as absolute ticks and
 * compared with game.combat. The once-per-combat skills are held twice, in a table and in
 * game.qv2_combat_once, and the functions at the end keep the two in step.
 */
#include "combat/fight/roster.h"

#include <fmt/format.h>

#include "combat/magic/pets.h"
#include "combat/skills/skill_list.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"

namespace hollowmere {
namespace {

std::optional<CombatantRow> toCombatantRow(const std::optional<Row>& row) {
  if (!row) return std::nullopt;
  // The four cooldowns stand in the order of the Defense enum, since readyAt uses the enum's value
  // as the index.
  return CombatantRow{.id = row->integer("id"),
                      .next_attack = row->integer("next_attack"),
                      .next_defense = {row->integer("next_block"), row->integer("next_parry"),
                                       row->integer("next_dodge"), row->integer("next_resist")},
                      .queue = {.skill = row->text("queue"),
                                .target = row->integer("queue_target"),
                                .ground = {row->integer("x"), row->integer("y")}},
                      .combo = row->text("combo")};
}

}  // namespace

std::string_view defenseName(Defense defense) {
  // The order must match the Defense enum. The names also complete the column names next_block to
  // next_resist in setDefenseReadyAt, so a changed name needs a changed table.
  constexpr std::string_view kNames[] = {"block", "parry", "dodge", "resist"};
  return kNames[static_cast<int>(defense)];
}

int defenseDelay(CombatantId id, Defense defense) {
  const CombatRecord& record = combatant(id);
  // Indexed by the enum's value like the names above, so a new defence has to be added in the same
  // place in both.
  const int delays[] = {record.block_delay, record.parry_delay, record.dodge_delay,
                        record.resist_delay};
  return delays[static_cast<int>(defense)];
}

bool CombatantRow::isReady(Defense defense) const {
  // The delay has to be tested as well, because addCombatant gives a ready tick even to a
  // combatant that lacks the defence. With a delay of 30 and a ready tick of 120, the answer turns
  // true at tick 120.
  return defenseDelay(id, defense) > 0 && readyAt(defense) <= game.combat;
}

void createCombatantTable() {
  // The columns x, y and combo need their defaults, because addCombatant does not fill them.
  recreateTable("combat_mobs",
                "id, next_attack, next_block, next_parry, next_dodge, next_resist, queue, "
                "queue_target, x DEFAULT 0, y DEFAULT 0, combo DEFAULT ''");
}

void addCombatant(CombatantId id, int tick) {
  db().exec(
      "INSERT INTO combat_mobs (id, next_attack, next_block, next_parry, next_dodge, next_resist, "
      "queue, queue_target) VALUES (?, ?, ?, ?, ?, ?, '', 0)",
      id, tick, tick, tick, tick, tick);
}

void removeCombatant(CombatantId id) {
  db().exec("DELETE FROM combat_mobs WHERE id = ?", id);
}

void removeAllCombatants() {
  db().exec("DELETE FROM combat_mobs");
}

std::optional<CombatantRow> combatantRow(CombatantId id) {
  return toCombatantRow(db().lastRow("SELECT * FROM combat_mobs WHERE id = ?", id));
}

std::optional<CombatantRow> firstInLine() {
  // The query yields one row at most, so its last row is the first in line. Sorting by id as well
  // makes the choice the same each time when ticks are equal.
  return toCombatantRow(db().lastRow("SELECT * FROM combat_mobs ORDER BY next_attack, id LIMIT 1"));
}

bool isMobInCombat(CombatantId id) {
  return getSQLCount("combat_mobs", "id = ?", id) > 0;
}

SkillId getQueuedAttack(CombatantId id) {
  // A combatant outside the fight gets a default row, whose queued skill is empty, so callers need
  // no separate check.
  return combatantRow(id).value_or(CombatantRow{}).queue.skill;
}

std::vector<CombatantId> combatantIds() {
  std::vector<CombatantId> ids;
  for (const Row& row : db().query("SELECT id FROM combat_mobs")) ids.push_back(row.integer("id"));
  return ids;
}

std::vector<CombatantId> monstersInCombat() {
  std::vector<CombatantId> ids = combatantIds();
  std::erase_if(ids, [](CombatantId id) { return id == kPlayer || isPet(id); });
  return ids;
}

int getCombatMobsCount() {
  return static_cast<int>(monstersInCombat().size());
}

void setNextAttack(int delay, CombatantId id) {
  // At combat tick 120 a delay of 15 is stored as 135.
  setNextAttackTick(game.combat + delay, id);
}

void setNextAttackTick(int tick, CombatantId id) {
  db().exec("UPDATE combat_mobs SET next_attack = ? WHERE id = ?", tick, id);
}

void setDefenseReadyAt(int tick, Defense defense, CombatantId id) {
  // A placeholder can stand for a value but not for a column, so the name is formatted into the
  // statement. It comes from the fixed list in defenseName.
  db().exec(fmt::format("UPDATE combat_mobs SET next_{} = ? WHERE id = ?", defenseName(defense)),
            tick, id);
}

void setQueuedSpell(CombatantId id, const QueuedSpell& spell) {
  // The four columns are written together, so that a new spell cannot keep the target or the
  // ground of the one before.
  db().exec("UPDATE combat_mobs SET queue = ?, queue_target = ?, x = ?, y = ? WHERE id = ?",
            spell.skill, spell.target, spell.ground.x, spell.ground.y, id);
}

void setCombo(CombatantId id, std::string_view skill) {
  db().exec("UPDATE combat_mobs SET combo = ? WHERE id = ?", skill, id);
}

void addOncePerCombat(std::string_view skill) {
  if (!hasEffect("ONCE_PER_COMBAT", skill)) return;
  db().exec("INSERT INTO once_per_combat (ability) VALUES (?)", skill);
  game.qv2_combat_once.emplace_back(skill);
}

void clearOncePerCombat() {
  db().exec("DELETE FROM once_per_combat");
  game.qv2_combat_once.clear();
}

void loadOncePerCombat() {
  // Emptied first, or skills already in memory would be listed twice after loading.
  game.qv2_combat_once.clear();
  for (const Row& row : db().query("SELECT ability FROM once_per_combat")) {
    game.qv2_combat_once.push_back(row.text("ability"));
  }
}

}  // namespace hollowmere
