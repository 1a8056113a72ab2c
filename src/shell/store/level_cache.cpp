/*
 * Turns the rows of placed mobs and the monster list into combat records, held by id in
 * `game.lvl_mobs`, with the mobs' order kept in `game.lvl_mobs_index`. A rebuild clears both, adds
 * the player, then scales each mob by difficulty and level before storing it. It reads the rows,
 * so changes made in the cache are lost unless `SaveLevelCache` has written them first.
 */
#include "shell/store/level_cache.h"

#include <algorithm>

#include "combat/magic/pets.h"
#include "combat/skills/monster_list.h"
#include "shell/helpers/numbers.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// Nothing for a mob whose kind is not in the monster list.
std::optional<CombatRecord> unscaledRecord(const PlacedMob& mob) {
  const MonsterInfo& kind = monsterInfo(mob.monster_id);
  if (kind.monster_id.empty()) return std::nullopt;
  // The kind supplies the fighting values, while health comes from the mob's own row and replaces
  // the kind's. The list has no separate spell accuracy, so `to_hit` serves for both.
  CombatRecord record{CombatValues(kind)};
  record.id = mob.id;
  record.pos = mob.at;
  record.hp = mob.hp;
  record.spell_to_hit = kind.to_hit;
  record.monster_id = mob.monster_id;
  record.file = "graphics/mobs/" + kind.file + ".png";
  record.size = kind.size;
  record.chp = mob.chp;
  record.c_stamina = mob.c_stamina;
  record.alive = mob.chp > 0;
  return record;
}

void scaleByDifficulty(CombatRecord& record, int difficulty) {
  record.to_hit += 20 * difficulty;
  record.spell_to_hit = record.to_hit;
  record.armor += 5 * difficulty;
  record.block += 20 * difficulty;
  record.parry += 15 * difficulty;
  record.dodge += 15 * difficulty;
  record.resist += 14 * difficulty;
  // Damage grows by the tick, so that slow and quick monsters gain alike.
  record.min_damage += difficulty * record.attack_delay;
  // At difficulty 2 with a delay of 10, damage of 5 to 20 becomes 25 to 80.
  record.max_damage += 3 * difficulty * record.attack_delay;
  record.level += levelsAtDifficulty(difficulty);
}

// One percent of the greatest damage for each level, on both ends of the range.
void addLevelBonus(CombatRecord& record) {
  // Levels under 1 count as 1, and the bonus stops growing at level 50. A level 10 monster with
  // damage of 25 to 80 gains 8 on both ends: 33 to 88.
  const double percent = std::clamp(record.level, 1, 50);
  const int bonus = roundDown(record.max_damage * percent / 100);
  record.min_damage += bonus;
  record.max_damage += bonus;
}

std::optional<CombatRecord> scaledRecord(const PlacedMob& mob) {
  std::optional<CombatRecord> record = unscaledRecord(mob);
  if (!record) return std::nullopt;
  scaleByDifficulty(*record, getStat("difficulty"));
  // Must follow the scaling, because it uses the raised level and the raised maximum.
  addLevelBonus(*record);
  return record;
}

void store(const CombatRecord& record) {
  // Keeps the player out of the index; that record is written by `getPCCache` alone.
  if (record.id <= kPlayer) return;
  // `second` is true only for a new key, so storing a mob again replaces its record without
  // listing it twice.
  const bool isNew = game.lvl_mobs.insert_or_assign(record.id, record).second;
  if (isNew) game.lvl_mobs_index.push_back(record.id);
}

}  // namespace

// The empty record has `kPlayer` as its id, so a miss can't be told by the id; `alive` is false
// and `monster_id` is empty.
const CombatRecord& combatant(CombatantId id) {
  static const CombatRecord kEmpty;
  const CombatRecord* record = findCombatant(id);
  return record != nullptr ? *record : kEmpty;
}

CombatRecord* findCombatant(CombatantId id) {
  const auto found = game.lvl_mobs.find(id);
  return found == game.lvl_mobs.end() ? nullptr : &found->second;
}

CombatRecord scaledCombatant(CombatantId id) {
  const std::optional<PlacedMob> mob = findPlacedMob(id);
  return mob ? scaledRecord(*mob).value_or(CombatRecord{}) : CombatRecord{};
}

void getDngLevelMobs() {
  game.lvl_mobs.clear();
  game.lvl_mobs_index.clear();
  getPCCache();
  for (const PlacedMob& mob : placedMobsIn(game.current_area)) {
    if (const std::optional<CombatRecord> record = scaledRecord(mob)) store(*record);
  }
}

void getDngLevelCache() {
  // The move comes before the rebuild, which then finds the pet among the mobs of this area at its
  // new cell.
  if (hasPet()) movePlacedMob(petId(), game.current_area, game.adventurer);
  getDngLevelMobs();
}

void addToDngLevelMobs(CombatantId id) {
  const std::optional<PlacedMob> mob = findPlacedMob(id);
  if (!mob) return;
  std::optional<CombatRecord> record = unscaledRecord(*mob);
  if (!record) return;
  record->c_stamina = record->stamina;
  // Set whatever health the row holds, unlike in a rebuild. The next rebuild will scale this mob
  // like the others.
  record->alive = true;
  store(*record);
}

void SaveLevelCache() {
  // The index lacks the player, whose position is saved elsewhere. Dead mobs are still written,
  // with the health they have.
  for (const CombatantId id : game.lvl_mobs_index) {
    const CombatRecord& mob = combatant(id);
    savePlacedMob(id, mob.pos, mob.chp);
  }
}

std::vector<CombatantId> getMobsInArea(Pos topLeft, Pos bottomRight, bool withPet) {
  std::vector<CombatantId> found;
  for (const CombatantId id : game.lvl_mobs_index) {
    const CombatRecord& mob = combatant(id);
    const bool isInside = mob.pos.x >= topLeft.x && mob.pos.x <= bottomRight.x &&
                          mob.pos.y >= topLeft.y && mob.pos.y <= bottomRight.y;
    if (isInside && mob.alive && (withPet || !isPet(id))) found.push_back(id);
  }
  return found;
}

}  // namespace hollowmere
