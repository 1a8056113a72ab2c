/*
 * Turns the choices held in `cc_race`, `cc_class` and `cc_action` into the stats, skills and
 * weapons of a new save. Two constant tables, searched by name, supply the numbers for race and
 * trait, and a chain of helpers writes them out in a fixed order. The starting stats go first,
 * because `applyActionMode` reads one of them back. Gold, stamina and health are recorded on the
 * way, and the weapons are handed out just before the final refresh.
 */
#include "shell/launch/new_character.h"

#include <algorithm>
#include <array>

#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "shell/launch/resume.h"
#include "shell/store/derived_stats.h"
#include "shell/store/fortune.h"
#include "shell/store/game_state.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

struct Attributes {
  int str = 0;
  int spirit = 0;
  int dex = 0;
  int con = 0;
};

// The defaults are the plain entry that `entryNamed` falls back to: 10 in each attribute and no
// skills. `name` must match the value stored in `cc_race` letter for letter, or the character gets
// that plain entry without any error.
struct Race {
  std::string_view name;
  Attributes attributes{10, 10, 10, 10};
  std::array<std::string_view, 3> skills;
};

// The first six races share out 40 points each, as Elf does with 8 + 12 + 12 + 8. The last four,
// which all carry "slowlearner", have 42, as Troll does with 12 + 8 + 8 + 14.
constexpr Race kRaces[] = {
    {"Elf",
     {.str = 8, .spirit = 12, .dex = 12, .con = 8},
     {"ranged", "rangedattack_e", "rangedbonus"}},
    {"Dwarf", {.str = 12, .spirit = 8, .dex = 8, .con = 12}, {"throwhammer"}},
    {"Gnome", {.str = 8, .spirit = 12, .dex = 8, .con = 12}, {"luckbonus"}},
    {"Human", {.str = 10, .spirit = 10, .dex = 10, .con = 10}, {"quicklearner"}},
    {"Half Ogre", {.str = 14, .spirit = 6, .dex = 6, .con = 14}, {"powerful"}},
    {"Halfling", {.str = 6, .spirit = 10, .dex = 16, .con = 8}, {"haste"}},
    {"Draconian", {.str = 10, .spirit = 10, .dex = 10, .con = 12}, {"slowlearner"}},
    {"Vampire", {.str = 12, .spirit = 8, .dex = 12, .con = 10}, {"pc_vampire_bite", "slowlearner"}},
    {"Minotaur", {.str = 14, .spirit = 8, .dex = 10, .con = 10}, {"pc_stomp", "slowlearner"}},
    {"Troll", {.str = 12, .spirit = 8, .dex = 8, .con = 14}, {"slowlearner"}},
};

// Attributes that an entry leaves out stay 0, so a trait names just what it shifts and an unknown
// trait changes nothing. Each entry below nets +2; Hero, for one, is 2 - 1 - 1 + 2.
struct Trait {
  std::string_view name;
  Attributes change;
};

constexpr Trait kTraits[] = {
    {"Strong", {.str = 2}},
    {"Deft", {.dex = 2}},
    {"Wise", {.spirit = 2}},
    {"Hero", {.str = 2, .spirit = -1, .dex = -1, .con = 2}},
    {"Talented", {.str = -1, .spirit = 2, .dex = 2, .con = -1}},
};

constexpr std::string_view kStartingSkills[] = {"quickstrike", "prayer",   "magicdart", "slashing",
                                                "piercing",    "crushing", "staffs"};

// These need a row from the start, for equipment modifies only the stats that have one.
constexpr std::string_view kZeroStats[] = {
    "armor_delay", "stamina_bonus",  "base_hp",
    "xp",          "level",          "magic",
    "prayer",      "REGEN",          "STAMINA_REGEN",
    "PROTECTION",  "pet_hp",         "pet_chp",
    "pet_dodge",   "pet_power",      "winning",
    "newlevel",    "health_potions", "Lich",
    "difficulty",  "kills",          "score",
    "to_hit",      "damage_bonus",   "block",
    "parry",       "dodge",          "resist",
    "block_delay", "parry_delay",    "active_ability_item_id"};
constexpr std::string_view kEmptyTextStats[] = {"pet_name", "pet_skill", "pet_attack",
                                                "stance",   "pc_trap",   "current_area"};

// A name outside the table gives the plain entry.
template <typename Entry, std::size_t Size>
Entry entryNamed(const Entry (&table)[Size], std::string_view name) {
  const Entry* found = std::ranges::find(table, name, &Entry::name);
  return found != std::end(table) ? *found : Entry{};
}

void writeStartingStats() {
  setStat("version", game.version);
  for (const std::string_view name : kZeroStats) setStat(name, 0);
  for (const std::string_view name : kEmptyTextStats) setStatString(name, "");
  for (const char* name : {"dodge_delay", "resist_delay", "speed"}) setStat(name, 10);
  setStat("pet_id", kNobody);
  // Stored as exactly 1 or 0, since `applyActionMode` takes 1 alone as on. It reads this stat
  // rather than `cc_action`, so it has to run after this function.
  setStat("qv2_action", game.cc_action ? 1 : 0);
}

// Adds the trait's changes to the race's base values. An Elf with the trait Talented gets str 8 -
// 1 = 7, spirit 12 + 2 = 14, dex 12 + 2 = 14 and con 8 - 1 = 7. Note that `cc_class` holds a trait
// name, which is also what "last_class" receives.
void applyRaceAndTrait() {
  setStatString("race", game.cc_race);
  setStatString("last_class", game.cc_class);
  setSettingString("last_race", game.cc_race);

  const Race race = entryNamed(kRaces, game.cc_race);
  const Attributes change = entryNamed(kTraits, game.cc_class).change;
  setStat("str", race.attributes.str + change.str);
  setStat("spirit", race.attributes.spirit + change.spirit);
  setStat("dex", race.attributes.dex + change.dex);
  setStat("con", race.attributes.con + change.con);
  for (const std::string_view skill : race.skills) {
    // The array always has three places, and a race with fewer skills leaves the rest empty; Dwarf
    // fills one of them.
    if (!skill.empty()) addSkill(skill);
  }
}

// The club goes to everybody. The early return keeps the bow for the Elf, whose race skills
// include "ranged"; it does the same 1 to 5 damage as the club, with a delay of 12 instead of 7.
void giveStartingWeapons() {
  AddItemToSlot(Slot::RightHand, addWeapon({.name = "Club",
                                            .min_damage = 1,
                                            .max_damage = 5,
                                            .delay = 7,
                                            .subtype = WeaponType::Crushing,
                                            .icon = "club.png",
                                            .price = 0}));
  if (game.cc_race != "Elf") return;
  AddItemToSlot(Slot::LeftHand, addWeapon({.name = "Bow",
                                           .min_damage = 1,
                                           .max_damage = 5,
                                           .delay = 12,
                                           .subtype = WeaponType::Ranged,
                                           .icon = "bowshort0.png",
                                           .can_parry = false,
                                           .price = 0}));
}

}  // namespace

void setupNewCharacter() {
  // Restarts the launch counter for the new save. If it still stands at 0, the next launch raises
  // it to 1, below the 3 at which `setupDungeon` rebuilds instead of resuming.
  setSetting("tries", 0);
  writeStartingStats();
  applyActionMode();
  applyRaceAndTrait();
  inheritFortune();
  // Has to follow `inheritFortune`, so that the recorded sum includes whatever gold that call
  // brings in.
  setStat("starting_gold", getStat64("gold"));

  createClassTable();
  for (const std::string_view skill : kStartingSkills) addSkill(skill);
  setStat("c_stamina", getStamina());
  setStat("c_hp", getHP());
  giveStartingWeapons();

  status("You have entered the village of Morath.");
  refreshPCStats();
}

}  // namespace hollowmere
