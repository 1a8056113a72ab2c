/*
 * Reaches both databases through pointers in `game`, which must be set before the first query, and
 * assembles SQL text.
 */
#include "shell/helpers/queries.h"

#include <fmt/format.h>

#include "shell/store/game_state.h"

namespace hollowmere {

platform::Database& db() {
  return *game.db;
}
platform::Database& contentDb() {
  return *game.data_db;
}

std::string selectText(std::string_view expression, std::string_view table,
                       std::string_view condition) {
  return fmt::format("SELECT {} FROM {}{}{}", expression, table, condition.empty() ? "" : " WHERE ",
                     condition);
}

void recreateTable(std::string_view table, std::string_view columns) {
  // Any existing rows are lost. The drop comes first because CREATE TABLE fails on a name in use.
  db().exec(fmt::format("DROP TABLE IF EXISTS {}", table));
  db().exec(fmt::format("CREATE TABLE {} ({})", table, columns));
}

}  // namespace hollowmere
