/*
 * Reads the monster kinds and their skills from the content database on the first request and
 * keeps them in the game state for later calls. The kinds are read before the skills, because each
 * skill row is attached to a kind found through the index. Lookups by id then go through that
 * index into the list, while allMonsters hands out the list itself.
 */
#include "combat/skills/monster_list.h"

#include <map>
#include <memory>

#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"

namespace hollowmere {

// Stands outside the unnamed namespace because the game state holds a pointer to this type, so it
// must be the same type in other files too.
struct MonsterList {
  std::vector<MonsterInfo> monsters;
  // Positions rather than pointers, since the records move in memory while the vector grows.
  std::map<std::string, std::size_t, std::less<>> indexById;
};

namespace {

// "FIRE-50,COLD-N25" halves fire damage and raises cold damage by a quarter.
std::vector<Resistance> parseResistances(std::string_view text) {
  std::vector<Resistance> list;
  for (const std::string& entry : explode(text, ',')) {
    const std::vector<std::string> parts = explode(entry, '-');
    // An entry without a percentage is dropped.
    if (parts.size() < 2) continue;
    // The dash already separates type and number, so a negative number is written with an N:
    // "COLD-N25" splits into "COLD" and "N25", and becomes -25.
    const bool weakness = parts[1].starts_with('N');
    list.push_back({parts[0], weakness ? -toInt(parts[1].substr(1)) : toInt(parts[1])});
  }
  return list;
}

CombatValues readCombatValues(const Row& row) {
  return {.level = row.integer("level"),
          .hp = row.integer("hp"),
          .stamina = row.integer("stamina"),
          .speed = row.integer("speed"),
          .to_hit = row.integer("to_hit"),
          .min_damage = row.integer("min_damage"),
          .max_damage = row.integer("max_damage"),
          .attack_delay = row.integer("attack_delay"),
          .attack_string = row.text("attack_string"),
          .armor = row.integer("armor"),
          .armor_reduction = row.integer("armor_reduction"),
          .block = row.integer("block"),
          .parry = row.integer("parry"),
          .dodge = row.integer("dodge"),
          .resist = row.integer("resist"),
          .block_delay = row.integer("block_delay"),
          .parry_delay = row.integer("parry_delay"),
          .dodge_delay = row.integer("dodge_delay"),
          .resist_delay = row.integer("resist_delay")};
}

MonsterInfo readMonster(const Row& row) {
  // Fills the inherited combat values in one go; the fields that belong to MonsterInfo itself
  // follow one by one.
  MonsterInfo monster{readCombatValues(row)};
  monster.monster_id = row.text("monster_id");
  monster.name = row.text("name");
  monster.file = row.text("file");
  monster.size = row.integer("size");
  monster.mob_type = row.text("mob_type");
  monster.mob_group = row.text("mob_group");
  monster.named = row.text("named");
  monster.leader = row.integer("leader");
  monster.resistance = parseResistances(row.text("resistance"));
  monster.mob_effect = Effects(row.text("mob_effect"));
  monster.treasure = row.text("treasure");
  monster.xp_bonus = row.integer("xp_bonus");
  return monster;
}

MonsterList readMonsterList() {
  MonsterList list;
  for (const Row& row : contentDb().query("SELECT * FROM monsters ORDER BY rowid")) {
    // The size before the push is the position that the new record will get. If an id occurs
    // twice, the index points to the later row, though both stay in the list.
    list.indexById[row.text("monster_id")] = list.monsters.size();
    list.monsters.push_back(readMonster(row));
  }
  for (const Row& row : contentDb().query("SELECT * FROM monster_skills ORDER BY rowid")) {
    const auto owner = list.indexById.find(row.text("id"));
    // Skills of a kind that has no row in `monsters` are skipped.
    if (owner == list.indexById.end()) continue;
    list.monsters[owner->second].skills.push_back(
        {row.text("skill"), row.integer("chance"), row.text("type"), row.text("combo")});
  }
  return list;
}

const MonsterList& monsterList() {
  if (!game.monster_list) {
    game.monster_list = std::make_shared<const MonsterList>(readMonsterList());
  }
  return *game.monster_list;
}

// Lookups return references, so the empty record needs an object that outlives the call.
const MonsterInfo kNoMonster;

}  // namespace

const std::vector<MonsterInfo>& allMonsters() {
  return monsterList().monsters;
}

const MonsterInfo& monsterInfo(std::string_view monsterId) {
  const MonsterList& list = monsterList();
  const auto found = list.indexById.find(monsterId);
  return found == list.indexById.end() ? kNoMonster : list.monsters[found->second];
}

}  // namespace hollowmere
