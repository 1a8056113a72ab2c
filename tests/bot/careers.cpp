/*
 * Derives a character and a career from a seed by arithmetic alone, so that a seed stands for the
 * same player in every process. The remainder by path comes first, then the race, then the career
 * among those open to that race. The functions on skills look up the owning class and compare it
 * with the career, or with what that class has earned.
 */
#include "bot/careers.h"

#include <algorithm>
#include <vector>

#include "combat/classes/class_list.h"
#include "combat/classes/held_classes.h"
#include "shell/helpers/queries.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

// A career of two classes leaves its third place empty, and name() passes over it.
constexpr Career kCareers[] = {
    {Path::Warrior, {"Warrior", "Defender", "Knight"}},
    {Path::Warrior, {"Warrior", "Weapon Master"}},
    {Path::Warrior, {"Warrior", "Defender"}},
    {Path::Cleric, {"Cleric", "Priest"}},
    {Path::Cleric, {"Cleric", "Dark Priest"}},
    {Path::Mage, {"Mage", "Sorcerer"}},
    {Path::Mage, {"Mage", "Elementalist", "Icemancer"}},
    {Path::Mage, {"Mage", "Summoner"}},
    {Path::Mage, {"Mage", "Elementalist", "Pyromancer"}},
};

constexpr std::string_view kRaces[] = {"Human",     "Elf",       "Dwarf",   "Gnome",    "Halfling",
                                       "Half Ogre", "Draconian", "Vampire", "Minotaur", "Troll"};

// Seeds must not be negative, or the remainder would index before the array.
Path pathOfSeed(std::int64_t seed) {
  return kPaths[seed % std::ssize(kPaths)];
}

std::string_view raceOfSeed(std::int64_t seed) {
  return kRaces[seed / std::ssize(kPaths) % std::ssize(kRaces)];
}

// The whole name is compared, so a vampire may still become a Dark Priest. Each path thus keeps at
// least one open career, and careerOfSeed never divides by zero.
bool isOpenTo(const Career& career, std::string_view race) {
  return race != "Vampire" || std::ranges::count(career.classes, "Priest") == 0;
}

}  // namespace

std::string_view pathName(Path path) {
  constexpr std::string_view kNames[] = {"warrior", "cleric", "mage"};
  return kNames[static_cast<int>(path)];
}

bool Career::allows(std::string_view skill) const {
  const std::string owner = getAbilityClass(skill);
  return owner.empty() || std::ranges::count(classes, owner) > 0;
}

std::string Career::name() const {
  std::string joined;
  for (const std::string_view each : classes) {
    if (!each.empty()) joined.append(joined.empty() ? "" : "/").append(each);
  }
  return joined;
}

// Seed 34 gives 34 % 3 = 1, a cleric, and 34 / 3 % 10 = 1, an elf. Its round is 34 / 30 = 1, which
// picks the second cleric career, Cleric/Dark Priest.
Career careerOfSeed(std::int64_t seed) {
  std::vector<Career> open;
  for (const Career& career : kCareers) {
    if (career.path == pathOfSeed(seed) && isOpenTo(career, raceOfSeed(seed))) {
      open.push_back(career);
    }
  }
  const std::int64_t round = seed / (std::ssize(kPaths) * std::ssize(kRaces));
  return open[static_cast<std::size_t>(round) % open.size()];
}

NewCharacter characterOfSeed(std::int64_t seed) {
  return {.race = std::string(raceOfSeed(seed)),
          .trait = pathOfSeed(seed) == Path::Warrior ? "Hero" : "Wise"};
}

// A skill that belongs to no class opens none.
bool opensNewClass(std::string_view skill) {
  const std::string owner = getAbilityClass(skill);
  return !owner.empty() && getClassXP(owner) == 0;
}

bool isFightUnclaimed() {
  // Between fights the table holds the last fight's points, and the next fight clears it.
  return game.combat == 0 || !db().hasTable("combat_xp") || getSQLCount("combat_xp") == 0;
}

bool growsItsClass(std::string_view skill) {
  const std::string owner = getAbilityClass(skill);
  return !owner.empty() && getClassLevel(owner) < kMaxClassLevel;
}

bool canClaimWith(const SkillInfo& skill) {
  return growsItsClass(skill.id) && getStat("c_stamina") >= skill.stamina;
}

}  // namespace hollowmere::bot
