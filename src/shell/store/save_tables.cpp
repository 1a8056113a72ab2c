/*
 * Lays out the save's tables as lists of data and makes them from those lists. At launch setupDB
 * adds the tables that are missing and then discards a level whose building was cut short. A new
 * game makes all of its own tables anew, while a damaged save gets back only what it lost. setupDB
 * has to run before the version functions and the build guard are used, since they work on tables
 * that it makes.
 */
#include "shell/store/save_tables.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "combat/classes/held_classes.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "items/bag.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "platform/system.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/player_row.h"
#include "shell/store/settings.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// Columns carry no declared types, so a value keeps the kind it was written with.
struct Table {
  // The last two fields stay empty for a table without an index.
  std::string_view name;
  std::string_view columns;
  std::string_view index;
  std::string_view indexedColumn;
};

// This table and the next stand in both lists: a launch needs them before there is a game, and a
// new game empties them.
constexpr Table kBuildGuard{"dng_status", "level, status"};
constexpr Table kMapRows{"area_data", "level, row, value", "areadata_index", "level"};
constexpr Table kChestItems{"chest_items", "chest_id, item_id, quantity"};

constexpr Table kStartUpTables[] = {
    {"gameversion", "version"},
    kBuildGuard,
    {"qv2_mob_encounters", "monster_id"},
    kMapRows,
};

// Buffs, mobs and items are set up by their own modules.
constexpr Table kGameTables[] = {
    {"once_per_combat", "ability"},
    {"stats", "name, value, mod"},
    {"skills", "id, level, uses, mob_id, chance, skill_type", "skills_index", "id"},
    kBuildGuard,
    {"dng_objects", "id INTEGER PRIMARY KEY AUTOINCREMENT, level, object, x, y, description"},
    {"dng_specials",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, level, type, special, x, y, block, lock, name, "
     "description, difficulty, hidden, unhidden, triggers, min_damage, max_damage, can_detect, "
     "trapped, opened, trap_type, monster_id DEFAULT ''"},
    kChestItems,
    kMapRows,
    {"dng_fog", "level, row, value", "fog_index", "level"},
    {"new_fog", "x"},
    {"area_info",
     "area_id, area_group, area_name, floor, wall, ground, trees, level_type, x, y, start_x, "
     "start_y, level",
     "areainfo_index", "area_id"},
    {"area_connections",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, area, level, x, y, to_level, to_x, to_y, oneway"},
    {"status_messages", "id INTEGER PRIMARY KEY AUTOINCREMENT, text, color"},
    {"character",
     "name, adventurer_x, adventurer_y, current_area, combat, dng_power, last_power, next_attack"},
};

// In the order they are shown.
constexpr std::pair<Slot, std::string_view> kSlots[] = {
    {Slot::RightHand, "Right Hand"},
    {Slot::LeftHand, "Left Hand"},
    {Slot::Chest, "Chest"},
    {Slot::Head, "Head"},
    {Slot::Hands, "Hands"},
    {Slot::Feet, "Feet"},
    {Slot::Neck, "Neck"},
    {Slot::Back, "Back"},
    {Slot::RightFinger, "Right Finger"},
    {Slot::LeftFinger, "Left Finger"},
};

// The row of `skills`, for example, gives CREATE INDEX skills_index ON skills (id ASC).
void createAnew(const Table& table) {
  recreateTable(table.name, table.columns);
  if (table.index.empty()) return;
  db().exec(
      fmt::format("CREATE INDEX {} ON {} ({} ASC)", table.index, table.name, table.indexedColumn));
}

// Goes by the name alone: a table that exists keeps its rows and its columns, even where the list
// now states others.
void createMissing(std::span<const Table> tables) {
  for (const Table& table : tables) {
    if (!db().hasTable(table.name)) createAnew(table);
  }
}

// Places count from 1 in the order of kSlots, so Right Hand is 1 and Left Finger 10. The right
// hand starts with kFist and the other slots with kNoItem.
void build_character_slots() {
  recreateTable("character_slots", "slot, name, place, item_id");
  int place = 0;
  for (const auto& [slot, name] : kSlots) {
    db().exec("INSERT INTO character_slots VALUES (?, ?, ?, ?)", slot, name, ++place,
              slot == Slot::RightHand ? kFist : kNoItem);
  }
}

// Items are numbered from 1 again, so no slot or chest may go on naming the old ones.
void replaceLostItems() {
  createItemTables();
  build_character_slots();
  createAnew(kChestItems);
}

// The tables that are more than a list of columns, and what makes each anew.
constexpr std::pair<std::string_view, void (*)()> kTableMakers[] = {
    {"combat_buffs", createBuffTable},           {"dng_mobs", createMobTables},
    {"combat_mobs", createCombatantTable},       {"items", replaceLostItems},
    {"item_effects", createItemEffectsTable},    {"inventory", createBagTable},
    {"identified_items", createIdentifiedTable}, {"character_slots", build_character_slots},
    {"qv2_classes", createClassTable},
};

// The kind of the value matters as much as its content, because newVersion compares both.
Value getVersion() {
  return db().value("SELECT version FROM gameversion");
}

// Acts only on a guard row with status 0. No row, or status 1, means that no building was under
// way.
void discardUnfinishedLevel() {
  const std::optional<Row> guard = db().lastRow("SELECT level, status FROM dng_status");
  if (!guard || guard->integer("status") != 0) return;
  const AreaId level = guard->integer("level");
  // The start area's map is never discarded here.
  if (level <= kStartArea) return;
  deleteAreaMap(level);
  platform::trace(fmt::format("Delete Level: {}", level));
}

}  // namespace

void setupDB() {
  createMissing(kStartUpTables);
  ensureSettingsTable();
  if (getSQLCount("gameversion") == 0) {
    // Stored as a text, the version differs from the number that newVersion compares it with, so
    // newVersion stays true until updateVersion has run.
    db().exec("INSERT INTO gameversion VALUES (?)", std::to_string(game.version));
  }
  // A save without a guard row gets level 1 with status 0, so the call below deletes whatever map
  // rows level 1 has.
  if (getSQLCount("dng_status") == 0) markAreaBuilding(1);
  discardUnfinishedLevel();
}

void clearDungeonDB() {
  game.combat = 0;
  // The copy in memory has to go with the table. For a stat still held here writeStat would choose
  // UPDATE, which finds no row in the emptied table, and the value would never reach the save.
  game.pc_stats.clear();
  for (const Table& table : kGameTables) createAnew(table);
  ensurePlayerRow();
  createBuffTable();
  // `gameversion` is not among the game's tables and survives the loop above, so its version is
  // brought up to date here.
  if (newVersion()) updateVersion();
  createMobTables();
  createItemTables();
  build_character_slots();
}

void restoreMissingTables() {
  // Has to come before the DELETE: SQLite makes sqlite_sequence along with the first AUTOINCREMENT
  // table, and this list holds several.
  createMissing(kGameTables);
  // A table whose id counter stands at the end of its range takes no more rows. Without a counter
  // it goes on from its largest id.
  db().exec("DELETE FROM sqlite_sequence WHERE seq>?", std::numeric_limits<int>::max());
  // Each table is looked for only when its turn comes. Once replaceLostItems has run,
  // `character_slots` is there, and its own entry makes nothing.
  for (const auto& [table, make] : kTableMakers) {
    if (!db().hasTable(table)) make();
  }
  // `character` may have been made just now and hold no row.
  ensurePlayerRow();
}

bool newVersion() {
  return getVersion() != Value(game.version);
}

void updateVersion() {
  db().exec("UPDATE gameversion SET version=?", game.version);
}

// The old row goes first, so the guard names one level at a time. Call this before the first cell
// is written and markAreaBuilt after the last.
void markAreaBuilding(AreaId area) {
  db().exec("DELETE FROM dng_status");
  db().exec("INSERT INTO dng_status (level, status) VALUES (?, 0)", area);
}

void markAreaBuilt() {
  db().exec("UPDATE dng_status SET status=1");
}

}  // namespace hollowmere
