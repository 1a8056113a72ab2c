// The two databases, and one-line reads of the save that fall back to a fixed value. Table names,
// expressions and conditions are the program's own text; every value is bound to a `?`.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/database.h"
#include "shell/helpers/types.h"

namespace hollowmere {

platform::Database& db();
platform::Database& contentDb();

// "SELECT expression FROM table", with a WHERE clause when there is a condition.
std::string selectText(std::string_view expression, std::string_view table,
                       std::string_view condition);

int getSQLCount(std::string_view table, std::string_view condition = "", const auto&... values) {
  return db().value(selectText("count(*)", table, condition), values...).toInt();
}

// The value for the last matching row; "" when no row matches.
Value getSQLValue(std::string_view expression, std::string_view table,
                  std::string_view condition = "", const auto&... values) {
  const auto row = db().lastRow(selectText(expression, table, condition), values...);
  return row ? row->first() : Value("");
}

// Drops the table if there is one and creates it empty.
void recreateTable(std::string_view table, std::string_view columns);

}  // namespace hollowmere
