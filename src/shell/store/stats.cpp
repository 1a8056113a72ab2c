/*
 * Answers reads of the character's stats from game.pc_stats and sends each change to both that
 * copy and the table. loadStats has to fill the copy before anything is written, because the copy
 * decides whether a row is updated or inserted.
 */
#include "shell/store/stats.h"

#include <algorithm>

#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// Far beyond anything reached in play. They keep the sums made of a damaged save's values in range.
constexpr std::int64_t kLargestStat = 1'000'000'000;
// 10^18 leaves room below the 64-bit limit of about 9.2 * 10^18, so adding an int modifier cannot
// overflow.
constexpr std::int64_t kLargestStat64 = kLargestStat * kLargestStat;

Stat* findStat(std::string_view name) {
  const auto found = game.pc_stats.find(name);
  return found == game.pc_stats.end() ? nullptr : &found->second;
}

// Only the number is clamped; the text stays as it was stored. The modifier is left alone.
void remember(Stat& stat, const Value& value) {
  stat.value = std::clamp(value.toInt64(), -kLargestStat64, kLargestStat64);
  stat.text = value.toText();
}

void writeStat(std::string_view name, const Value& value) {
  if (Stat* stat = findStat(name)) {
    db().exec("UPDATE stats SET value=? WHERE name=?", value, name);
    remember(*stat, value);
  } else {
    db().exec("INSERT INTO stats (name, value, mod) VALUES (?, ?, 0)", name, value);
    // The new entry starts with modifier 0, like the row just inserted.
    remember(game.pc_stats[std::string(name)], value);
  }
}

}  // namespace

void loadStats() {
  game.pc_stats.clear();
  if (!db().hasTable("stats")) return;
  // Should a name have several rows, the one written last wins.
  for (const Row& row : db().query("SELECT name, value, mod FROM stats ORDER BY rowid")) {
    Stat& stat = game.pc_stats[row.text("name")];
    remember(stat, row["value"]);
    stat.mod = row.integer("mod");
  }
}

int getStat(std::string_view name) {
  // Clamped before the cast, as an int could not hold it otherwise: 3,000,000,000 comes back as
  // 1,000,000,000.
  return static_cast<int>(std::clamp(getStat64(name), -kLargestStat, kLargestStat));
}

std::int64_t getStat64(std::string_view name) {
  const Stat* stat = findStat(name);
  return stat != nullptr ? stat->value + stat->mod : 0;
}

std::int64_t getRawStat(std::string_view name) {
  const Stat* stat = findStat(name);
  return stat != nullptr ? stat->value : 0;
}

std::string getStatString(std::string_view name) {
  const Stat* stat = findStat(name);
  return stat != nullptr ? stat->text : "";
}

void setStat(std::string_view name, std::int64_t value) {
  writeStat(name, value);
}

void setStatString(std::string_view name, std::string_view text) {
  writeStat(name, text);
}

void raiseStat(std::string_view name, std::int64_t amount) {
  // Starts from the raw value: with value 10 and modifier 2, raising by 1 stores 11, not 13. A
  // missing stat starts at 0 and is created.
  setStat(name, getRawStat(name) + amount);
}

void clearStatMods() {
  // IS NOT also catches a null modifier, which <> would pass over.
  db().exec("UPDATE stats SET mod=0 WHERE mod IS NOT 0");
  for (auto& entry : game.pc_stats) entry.second.mod = 0;
}

void addStatMod(std::string_view name, int amount) {
  Stat* stat = findStat(name);
  if (stat == nullptr) return;
  stat->mod += amount;
  db().exec("UPDATE stats SET mod=? WHERE name=?", stat->mod, name);
}

}  // namespace hollowmere
