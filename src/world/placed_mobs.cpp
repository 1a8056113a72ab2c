/*
 * Stores monsters as rows of dng_mobs and reads them back as PlacedMob values. The row id doubles
 * as the combatant id, so a monster is first inserted and then known by the id the database gave
 * it. Most functions touch the rows alone; spawnMobInPlay also enters the mob in the level cache,
 * and getMobXY answers from that cache. A caller that changes a mob in play has to keep the two in
 * step.
 */
#include "world/placed_mobs.h"

#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/pets.h"
#include "combat/skills/monster_list.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr int kHealthPerDifficulty = 160;
constexpr int kStaminaPerDifficulty = 8;

PlacedMob placedMobOf(const Row& row) {
  return {.id = row.integer("id"),
          .monster_id = row.text("monster_id"),
          .current_area = row.integer("current_area"),
          .at = {row.integer("x"), row.integer("y")},
          .hp = row.integer("hp"),
          .chp = row.integer("chp"),
          .c_stamina = row.integer("c_stamina")};
}

}  // namespace

// AUTOINCREMENT keeps the id of a deleted row from being given to a later mob. Ids start at 1,
// which leaves 0 free to mean that nothing was placed.
void createMobTables() {
  recreateTable("dng_mobs",
                "id INTEGER PRIMARY KEY AUTOINCREMENT, monster_id, current_area, x, y, graphic_id, "
                "hp, chp, stamina, c_stamina, tag");
  createCombatantTable();
}

CombatantId spawnMob(std::string_view monsterId, Pos at) {
  const MonsterInfo& monster = monsterInfo(monsterId);
  if (monster.monster_id.empty()) return 0;
  const int difficulty = getStat("difficulty");
  // At difficulty 1 a monster listed with 100 health and 20 stamina gets 260 and 28. Current and
  // full values start equal.
  const int hp = monster.hp + kHealthPerDifficulty * difficulty;
  const int stamina = monster.stamina + kStaminaPerDifficulty * difficulty;
  db().exec(
      "INSERT INTO dng_mobs (monster_id, current_area, x, y, hp, chp, stamina, c_stamina) "
      "VALUES (?,?,?,?,?,?,?,?)",
      monsterId, game.current_area, at.x, at.y, hp, hp, stamina, stamina);
  return static_cast<CombatantId>(db().lastInsertId());
}

CombatantId spawnMobInPlay(std::string_view monsterId, Pos at) {
  const CombatantId id = spawnMob(monsterId, at);
  if (id == 0) return 0;
  // The row has to exist before this call, which is given nothing but the id; the cached record is
  // then the source of the stamina written back.
  addToDngLevelMobs(id);
  // The row holds the energy that play will use, so that a relaunch brings back no more.
  if (const CombatRecord* mob = findCombatant(id)) setPlacedMobStamina(id, mob->c_stamina);
  return id;
}

std::optional<PlacedMob> findPlacedMob(CombatantId id) {
  const auto row = db().lastRow("SELECT * FROM dng_mobs WHERE id=?", id);
  if (!row) return std::nullopt;
  return placedMobOf(*row);
}

std::vector<PlacedMob> placedMobsIn(AreaId area) {
  std::vector<PlacedMob> mobs;
  for (const Row& row :
       db().query("SELECT * FROM dng_mobs WHERE current_area=? ORDER BY id", area)) {
    mobs.push_back(placedMobOf(row));
  }
  return mobs;
}

// Asks the rows, not the cache, so it also works while a level is being filled. Health is not
// looked at: a row with none left still counts.
bool hasPlacedMobAt(Pos at) {
  return getSQLCount("dng_mobs", "current_area=? AND x=? AND y=?", game.current_area, at.x, at.y) >
         0;
}

void savePlacedMob(CombatantId id, Pos at, int chp) {
  db().exec("UPDATE dng_mobs SET x=?, y=?, chp=? WHERE id=?", at.x, at.y, chp, id);
}

void movePlacedMob(CombatantId id, AreaId area, Pos at) {
  db().exec("UPDATE dng_mobs SET current_area=?, x=?, y=? WHERE id=?", area, at.x, at.y, id);
}

void setPlacedMobHealth(CombatantId id, int chp) {
  db().exec("UPDATE dng_mobs SET chp=? WHERE id=?", chp, id);
}

void setPlacedMobStamina(CombatantId id, int stamina) {
  db().exec("UPDATE dng_mobs SET c_stamina=? WHERE id=?", stamina, id);
}

void deletePlacedMob(CombatantId id) {
  db().exec("DELETE FROM dng_mobs WHERE id=?", id);
}

// The pet has a row in the same table and may stand on a dungeon level, so it is left out by its
// id. Rows of area 0 and below stay.
void deleteDungeonMobs() {
  db().exec("DELETE FROM dng_mobs WHERE current_area>0 AND id<>?", petId());
}

// Gives 0, 15, 35 and 55 for difficulties 0 to 3: the first step is 5 short, the later ones are
// full.
int levelsAtDifficulty(int difficulty) {
  return 20 * difficulty - (difficulty > 0 ? 5 : 0);
}

int getMobLevel(CombatantId id) {
  return monsterOf(id).level + levelsAtDifficulty(getStat("difficulty"));
}

// The player comes before any mob on the same cell. Dead mobs can remain in the index and are
// passed over; if two living ones shared a cell, the later in the index would be given.
CombatantId getMobXY(Pos at) {
  if (at == game.adventurer) return kPlayer;
  CombatantId found = kNobody;
  for (const CombatantId id : game.lvl_mobs_index) {
    const CombatRecord& mob = combatant(id);
    if (mob.alive && mob.pos == at) found = id;
  }
  return found;
}

}  // namespace hollowmere
