#include "combat/classes/levelling.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "combat/classes/class_list.h"
#include "combat/classes/experience.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/labels.h"
#include "combat/magic/restoration.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "platform/system.h"
#include "screen/abilities/ability_bar.h"
#include "screen/endings/achievements.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// An offer that has earned nothing expires once the character has gained this much since.
constexpr int kOfferLifetimeXP = 1000;

// Unlocked when the levels of its classes add up to exactly `levels`.
struct ClassAchievement {
  std::string_view id;
  int levels;
  std::array<std::string_view, 7> classes;
};

constexpr ClassAchievement kClassAchievements[] = {
    {"a_ranger", 1, {"Ranger"}},
    {"a_necromancer", 1, {"Necromancer"}},
    {"a_bard", 1, {"Bard"}},
    {"a_knight", 1, {"Knight"}},
    {"a_warrior", 5, {"Warrior", "Defender", "Weapon Master", "Knight"}},
    {"a_adventurer", 5, {"Adventurer", "Mercenary", "Thief", "Assassin"}},
    {"a_priest", 5, {"Cleric", "Priest", "Dark Priest", "Druid"}},
    {"a_mage",
     5,
     {"Mage", "Sorcerer", "Elementalist", "Pyromancer", "Icemancer", "Enchanter", "Summoner"}},
};

void getClassBasedAchievements() {
  for (const ClassAchievement& achievement : kClassAchievements) {
    int levels = 0;
    for (const std::string_view name : achievement.classes) levels += getClassLevel(name);
    if (levels == achievement.levels) unlockAchievement(achievement.id);
  }
}

void setClassAttributes(std::string_view name) {
  const ClassInfo& info = classInfo(name);
  raiseStat("stamina_bonus", info.stamina);
  raiseStat("base_hp", info.hp);
}

// The current health or energy grows with its maximum.
void followMaximum(std::string_view current, int oldMaximum, int newMaximum) {
  setStat(current, std::min(getStat(current) + newMaximum - oldMaximum, newMaximum));
}

void levelupClass(std::string_view name) {
  setStatString("last_class", name);
  raiseStat("level");
  status(fmt::format("You gain power as a {}", name));
  floatingText(fmt::format("** New Level: {} **", name), Colour::Mint);

  const int oldHealth = getHP();
  const int oldEnergy = getStamina();
  raiseClassLevel(name);
  setClassAttributes(name);
  setCharacterSkills(name, getClassLevel(name));
  followMaximum("c_stamina", oldEnergy, getStamina());
  followMaximum("c_hp", oldHealth, getHP());

  refreshPCStats();
  getClassBasedAchievements();
}

void removeClass(std::string_view name) {
  for (const SkillId& skill : offeredSkills(name)) removeSkill(skill);
}

// An expired offer keeps its row, and so is not made again until the unused rows are dropped.
void expireOffers() {
  for (const HeldClass& held : heldClasses()) {
    if (held.xp == 0 && held.overall + kOfferLifetimeXP < getStat64("xp")) removeClass(held.name);
  }
}

// A class that has just risen may bar others for good. Their offers go, skills and row: a barred
// class can never rise, and a row kept with banked experience would go on taking a share of every
// fight that uses no skill.
void withdrawBarredOffers() {
  for (const HeldClass& held : heldClasses()) {
    if (held.level > 0 || !isBarred(held.name)) continue;
    removeClass(held.name);
    dropHeldClass(held.name);
  }
}

void offerClass(std::string_view name) {
  if (!addHeldClass(name)) return;
  for (const SkillId& skill : offeredSkills(name)) addSkill(skill);
}

void class_levelup(std::string_view name) {
  levelupClass(name);
  expireOffers();
  withdrawBarredOffers();
  if (getClassLevel(name) == kMaxClassLevel) dropUnusedClasses();
  for (const ClassInfo& info : allClasses()) {
    if (canbeClass(info.name)) offerClass(info.name);
  }
}

void newLevel() {
  floatingText("*** LEVEL ***", Colour::Yellow);
  if (getStat("newlevel") != 0) return;

  setStat("newlevel", 1);
  castEnergyHeal();
  setStat("c_hp", getHP());
  status("Orange skills level you in a new class.", Colour::Orange);
  status("Purple skills level you in a current class.", Colour::Violet);
  status("You have gained a level!");
}

}  // namespace

void checkForNewClassLevels() {
  // New offers come during the pass without experience, and so cannot rise. A barred offer, which
  // an earlier rise of the pass may have withdrawn or an older save may still hold, never rises.
  for (const HeldClass& held : heldClasses()) {
    const bool mayRise = held.level > 0 || !isBarred(held.name);
    if (mayRise && held.level < kMaxClassLevel && held.xp >= xpNeededForClassLevel(held.level)) {
      class_levelup(held.name);
    }
  }
}

void checkForNewLevel() {
  if (getStat("version") != 0) return;
  const int cap = std::min(kLevelCap + 10 * getStat("difficulty"), 50);
  if (getPCLevel() >= cap || getStat64("xp") <= xpNeededForNewLevel()) return;
  newLevel();
  getAbilityButtons();
}

void check_skill_new_class(std::string_view skill) {
  if (getStat("newlevel") <= 0) return;
  const std::string className = getSkillClass(skill);
  if (className.empty()) {
    platform::trace("Error getting class from abilty");
    return;
  }
  if (getClassLevel(className) >= kMaxClassLevel || hasSkill(skill)) return;

  levelupClass(className);
  setStat("newlevel", 0);
  if (hasSkill(skill)) return;
  status(fmt::format("You are not quite ready for {}", getSkillName(skill)), Colour::Cyan);
  floatingText(fmt::format("** Not Ready For {} **", getSkillName(skill)), Colour::Cyan);
}

}  // namespace hollowmere
