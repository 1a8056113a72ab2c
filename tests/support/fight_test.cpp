/*
 * Sets up fights whose outcome can be worked out by hand. Made-up skills and monsters are written
 * as content rows through changeContent, which also drops the lists read earlier. The player's
 * combat record is overwritten with round numbers, and helpers that would disturb it copy it first
 * and put it back. Attacks then run on scripted rolls and are measured by the health they take.
 */
#include "support/fight_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/attack/attack.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "screen/play/figure.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// Must directly follow the INSERT it amends, since last_insert_rowid() names the latest row. Given
// "monsters" and "hp = 5", it sets hp to 5 on that row alone; without columns it adds no
// statement.
std::string update(std::string_view table, std::string_view columns) {
  if (columns.empty()) return "";
  return fmt::format("UPDATE {} SET {} WHERE rowid = last_insert_rowid()", table, columns);
}

}  // namespace

void FightTest::SetUp() {
  // With a copy of the content in place from the launch, rows can be added to it later.
  addContent(
      "UPDATE dng_skills SET effect = '', min_damage = 0 WHERE id IN "
      "('counterstrike', 'guardattack', 'passivekick')");
  startNewGame();
  enterArena();
  // Takes away whatever skills the new game has handed out.
  db().exec("DELETE FROM skills");
  // Raises the base by what is lacking, so that the derived maximum comes out at 1000: from 30 it
  // adds 970.
  raiseStat("base_hp", kFullHealth - getHP());
  setStat("c_hp", kFullHealth);
  setStat("stamina_bonus", 20);
  player() = {{.hp = kFullHealth, .min_damage = 10, .max_damage = 10, .attack_delay = 10}};
  // The assignment above replaces the whole record, position included.
  player().pos = kArenaCentre;
}

void FightTest::changeContent(const std::string& sql) {
  addContent(sql);
  // These lists were read from the old rows; once reset, they cannot hide the new ones.
  game.skill_list.reset();
  game.monster_list.reset();
  game.class_content.reset();
}

// The counter is shared with monsterKind, so a skill and then a monster become trick1 and
// goblin_2.
SkillId FightTest::skill(std::string_view effect, std::string_view columns) {
  SkillId id = fmt::format("trick{}", ++madeUp_);
  defineSkill(id, effect, columns);
  return id;
}

void FightTest::defineSkill(std::string_view id, std::string_view effect,
                            std::string_view columns) {
  // Rows of the same id go first, so a shipped skill can be redefined. The images are borrowed
  // from a remaining skill that has both, and `columns` is applied last, so it can override
  // anything set here.
  changeContent(fmt::format(
      "DELETE FROM dng_skills WHERE id = '{0}'; DELETE FROM class_skills WHERE skill = '{0}'; "
      "INSERT INTO dng_skills (id, name, skill_type, effect, icon, cast_icon) "
      "SELECT '{0}', 'Trick', 'melee', '{1}', icon, cast_icon FROM dng_skills "
      "WHERE icon != '' AND cast_icon != '' LIMIT 1; {2}",
      id, effect, update("dng_skills", columns)));
}

std::string FightTest::monsterKind(std::string_view columns) {
  std::string id = fmt::format("goblin_{}", ++madeUp_);
  defineMonster(id, columns);
  return id;
}

void FightTest::defineMonster(std::string_view id, std::string_view columns) {
  // Only the image file comes from another monster, so at least one must remain. The numbers are
  // fixed here, and `columns` may then change them.
  changeContent(fmt::format(
      "DELETE FROM monsters WHERE monster_id = '{0}'; DELETE FROM monster_skills WHERE id = '{0}'; "
      "INSERT INTO monsters (monster_id, name, file, level, hp, stamina, attack_delay, min_damage, "
      "max_damage, speed) SELECT '{0}', 'goblin', file, 1, {1}, 20, 10, 10, 10, 10 FROM monsters "
      "LIMIT 1; {2}",
      id, kFullHealth, update("monsters", columns)));
}

void FightTest::teach(std::string_view kind, std::string_view skill, std::string_view type,
                      int chance, std::string_view combo) {
  // The values go in by position, with the chance before the type, unlike the order of the
  // parameters.
  changeContent(fmt::format("INSERT INTO monster_skills VALUES ('{}', '{}', {}, '{}', '{}')", kind,
                            skill, chance, type, combo));
}

CombatantId FightTest::foe(std::string_view columns, Pos cell) {
  // Placing a monster rebuilds the level cache, which would give the player back the numbers of
  // real equipment.
  const CombatRecord before = player();
  const CombatantId id = placeMob(monsterKind(columns), cell);
  player() = before;
  inCombatCheck(id);
  return id;
}

CombatantId FightTest::givePet(int power, std::string_view columns) {
  const CombatantId pet = spawnMobInPlay(monsterKind(columns), game.adventurer);
  setStat("pet_id", pet);
  setStat("pet_power", power);
  setStatString("pet_name", "hound");
  setStatString("pet_icon", monsterOf(pet).file + ".png");
  drawAdventurer();
  return pet;
}

ItemId FightTest::wear(ItemType type, const ItemEffect& effect) {
  // Of the places that the figure shows, only the head has an image here.
  const ItemId item =
      addMiscItem("Gear", type, type == ItemType::Headgear ? "helm0.png" : "ring1.png", 25);
  addItemEffect(item, effect);
  // Wearing an item may recompute the player's numbers. Putting the record back leaves the effect
  // of the gear as the only difference.
  const CombatRecord before = player();
  AddItemToInventory(item);
  wearFromBag(item);
  player() = before;
  return item;
}

SkillId FightTest::buff(CombatantId holder, std::string_view effect, int value1,
                        std::string_view columns) {
  SkillId id = skill(effect, columns);
  setBuff(id, 100, holder, value1);
  return id;
}

void FightTest::nextRolls(std::initializer_list<int> rolls) {
  // Replaces the script instead of adding to it, so rolls left over from an earlier attack cannot
  // leak into the next.
  game.random.scripted = rolls;
}

// A fall from 1000 to 990 returns 10, and a target that gains health gives a negative number. The
// rolls are set right before the attack so that it is the first to draw on them.
int FightTest::damageOf(CombatantId attacker, CombatantId target, std::string_view skill,
                        std::initializer_list<int> rolls) {
  const int before = health(target);
  nextRolls(rolls);
  basicAttack(attacker, target, skill);
  return before - health(target);
}

int FightTest::health(CombatantId id) {
  // The player's health is kept as a stat, that of others in their combat records.
  return id == kPlayer ? getStat("c_hp") : combatant(id).chp;
}

int FightTest::nextAction(CombatantId id) {
  // The combatant must have a row, or value() throws.
  return combatantRow(id).value().next_attack;
}

int FightTest::timesLogged(std::string_view part) {
  // A line that contains the text twice still counts once.
  return static_cast<int>(std::ranges::count_if(statusLog(), [part](const std::string& line) {
    return line.find(part) != std::string::npos;
  }));
}

}  // namespace hollowmere
