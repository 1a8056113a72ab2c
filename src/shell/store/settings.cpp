/*
 * Keeps named values in one table, with a single helper for reading and one for writing; the
 * public functions only choose the fallback and the type. ensureSettingsTable has to run before
 * the others.
 */
#include "shell/store/settings.h"

#include "shell/helpers/queries.h"

namespace hollowmere {
namespace {

// A stored null counts as missing too.
Value readSetting(std::string_view name, const Value& fallback) {
  const Value value = db().value("SELECT value FROM dng_settings WHERE name=?", name);
  return value.isNull() ? fallback : value;
}

void writeSetting(std::string_view name, const Value& value) {
  // The table has no unique key on the name, so an INSERT alone would add a second row.
  db().exec("DELETE FROM dng_settings WHERE name=?", name);
  db().exec("INSERT INTO dng_settings (name, value) VALUES (?, ?)", name, value);
}

}  // namespace

void ensureSettingsTable() {
  db().exec("CREATE TABLE IF NOT EXISTS dng_settings (name, value)");
}

int getSetting(std::string_view name) {
  return readSetting(name, -1).toInt();
}

std::int64_t getSetting64(std::string_view name) {
  return readSetting(name, -1).toInt64();
}

std::string getSettingString(std::string_view name) {
  return readSetting(name, "").toText();
}

void setSetting(std::string_view name, std::int64_t value) {
  writeSetting(name, value);
}

void setSettingString(std::string_view name, std::string_view text) {
  writeSetting(name, text);
}

}  // namespace hollowmere
