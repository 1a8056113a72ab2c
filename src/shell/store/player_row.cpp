/*
 * Keeps the character's name, place and combat state in the single row of one table. The updates
 * have no WHERE clause and change nothing while the table is empty, so `ensurePlayerRow` must have
 * run before them.
 */
#include "shell/store/player_row.h"

#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {

void ensurePlayerRow() {
  if (getSQLCount("character") > 0) return;
  // No columns are named, so the values must match the table's columns in number and order.
  db().exec("INSERT INTO character VALUES ('', 0, 0, 0, 0, 0, 0, 0)");
}

PlayerRow readPlayerRow() {
  const std::optional<Row> row = db().lastRow("SELECT * FROM character");
  // Without a row the caller gets a default `PlayerRow`, not an error.
  if (!row) return {};
  return {.name = row->text("name"),
          .cell = {row->integer("adventurer_x"), row->integer("adventurer_y")},
          .current_area = row->integer("current_area"),
          .combat = row->integer("combat"),
          .dng_power = row->integer("dng_power")};
}

void setAdventurerDB() {
  savePlayerPosition();
  db().exec("UPDATE character SET name=?, combat=?, dng_power=?", game.character_name, game.combat,
            game.dng_power);
}

void savePlayerPosition() {
  db().exec("UPDATE character SET adventurer_x=?, adventurer_y=?, current_area=?",
            game.adventurer.x, game.adventurer.y, game.current_area);
}

void saveCombatTick() {
  db().exec("UPDATE character SET combat=?", game.combat);
}

void clearPlayerNextAttack() {
  db().exec("UPDATE character SET next_attack=0");
}

}  // namespace hollowmere
