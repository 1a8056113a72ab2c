/*
 * Stores the character's classes as rows of `qv2_classes` and derives levels, skill power and
 * eligibility from them. A row starts at level 0 as an offer, gathers experience through
 * bankClassXP() and rises through raiseClassLevel(). Rows are found by class name, so there must
 * be one per class; addHeldClass() sees to that. The overall level is a separate stat, which the
 * code that raises a class must raise too.
 */
#include "combat/classes/held_classes.h"

#include <algorithm>

#include "combat/classes/class_list.h"
#include "screen/play/figure.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/stats.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

struct StartClass {
  std::string_view name;
  std::string_view prime;
};

constexpr StartClass kStartClasses[] = {
    {.name = "Warrior", .prime = "melee"},
    {.name = "Cleric", .prime = "prayer"},
    {.name = "Mage", .prime = "magic"},
};

HeldClass readHeldClass(const Row& row) {
  return {
      .name = row.text("class"),
      .level = row.integer("level"),
      .xp = row.int64("xp"),
      .overall = row.int64("overall"),
  };
}

void insertClass(std::string_view name, std::string_view prime, std::string_view alt,
                 std::int64_t overall) {
  db().exec("INSERT INTO qv2_classes (class, level, prime, alt, overall) VALUES (?, 0, ?, ?, ?)",
            name, prime, alt, overall);
}

// A skill of no class has the empty school, which all classes of one school share as their `alt`.
int schoolLevel(std::string_view skill) {
  const ClassInfo& teacher = classInfo(getAbilityClass(skill));
  // Without the prime standing in, an empty `alt` would match every class of one school. For a
  // Cleric skill both values are "prayer", so the Mage's levels stay out of the sum.
  const std::string& second = teacher.alt.empty() ? teacher.prime : teacher.alt;
  return db()
      .value("SELECT sum(level) FROM qv2_classes WHERE prime IN (?1, ?2) OR alt IN (?1, ?2)",
             teacher.prime, second)
      .toInt();
}

// An entry is a class and a level, such as "Mage-3".
bool meetsRequirement(const std::string& entry) {
  const std::vector<std::string> parts = explode(entry, '-');
  // An entry without a dash counts as met, which lets a class with no requirements pass.
  return parts.size() < 2 || getClassLevel(trim(parts[0])) >= toInt(trim(parts[1]));
}

bool hasLevelIn(const std::string& name) {
  return getClassLevel(trim(name)) > 0;
}

}  // namespace

void createClassTable() {
  recreateTable("qv2_classes",
                "id INTEGER PRIMARY KEY AUTOINCREMENT, class, level, prime, alt, xp DEFAULT 0, "
                "overall DEFAULT 0");
  for (const StartClass& start : kStartClasses) insertClass(start.name, start.prime, "", 0);
}

// The result is a copy, so a caller may add or drop rows while looping over it, as levelling does;
// levels and experience in it are those from before the loop.
std::vector<HeldClass> heldClasses() {
  std::vector<HeldClass> classes;
  for (const Row& row : db().query("SELECT * FROM qv2_classes ORDER BY id")) {
    classes.push_back(readHeldClass(row));
  }
  return classes;
}

int getPCLevel() {
  return getStat("level");
}

int getClassLevel(std::string_view name) {
  return db().value("SELECT level FROM qv2_classes WHERE class=?", name).toInt();
}

std::int64_t getClassXP(std::string_view name) {
  return db().value("SELECT xp FROM qv2_classes WHERE class=?", name).toInt64();
}

int getSkillClassLevel(std::string_view skill) {
  int highest = 0;
  for (const std::string& teacher : classesTeaching(skill)) {
    highest = std::max(highest, getClassLevel(teacher));
  }
  return highest;
}

int getBaseClassLevel(std::string_view base) {
  // Sums the levels, where getSkillClassLevel() takes the highest.
  int sum = 0;
  for (const std::string& name : getBaseClasses(base)) sum += getClassLevel(name);
  return sum;
}

int getAbilityLevel(CombatantId id, std::string_view skill) {
  return std::max(1, id == kPlayer ? schoolLevel(skill) : getMobLevel(id));
}

bool canbeClass(std::string_view name) {
  if (getClassLevel(name) >= kMaxClassLevel) return false;
  if (name == "Priest" && lower(getRace()) == "vampire") return false;
  const ClassInfo& info = classInfo(name);
  // Every requirement must hold, but a single restriction is enough to bar: "Mage-3,Cleric-2" asks
  // for both levels.
  return std::ranges::all_of(explode(info.requirements, ','), meetsRequirement) && !isBarred(name);
}

bool isBarred(std::string_view name) {
  return std::ranges::any_of(explode(classInfo(name).restrictions, ','), hasLevelIn);
}

bool addHeldClass(std::string_view name) {
  if (getSQLCount("qv2_classes", "class=?", name) > 0) return false;
  const ClassInfo& info = classInfo(name);
  // The current experience marks when the offer was made. One added at 2500 that has banked
  // nothing expires once the character passes 3500.
  insertClass(name, info.prime, info.alt, getStat64("xp"));
  return true;
}

void raiseClassLevel(std::string_view name) {
  // The result is ignored because either way a row now exists for the update. The top level is not
  // checked here; callers do so first.
  addHeldClass(name);
  db().exec("UPDATE qv2_classes SET level=level+1 WHERE class=?", name);
}

void bankClassXP(std::string_view name, std::int64_t amount) {
  // Banked experience is not spent by a rise, since the thresholds it is compared with are totals.
  // A class without a row gets nothing.
  db().exec("UPDATE qv2_classes SET xp=xp+? WHERE class=?", amount, name);
}

void dropUnusedClasses() {
  // class_levelup() calls this before it makes offers, so a class dropped here can be offered
  // again at once, with a new `overall`.
  db().exec("DELETE FROM qv2_classes WHERE xp=0");
}

void dropHeldClass(std::string_view name) {
  db().exec("DELETE FROM qv2_classes WHERE class=?", name);
}

}  // namespace hollowmere
