/*
 * Builds the list that the ability bar shows. When a level is to be spent, it starts with skills
 * of classes that could be gained or advanced; the usable skills follow, filtered by energy, last
 * defence, stealth, weapon and use in this fight. The frames are settled last, because an untried
 * class overrides what was set before. The list is made afresh on each call from the character's
 * current state.
 */
#include "screen/abilities/ability_list.h"

#include <algorithm>
#include <string>
#include <string_view>
#include "combat/classes/class_list.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/gear.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/abilities/ability_bar.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

// Keeps basic skills and three named ones from being announced as the next skill of a class.
bool canBeOffered(std::string_view skill) {
  return skillInfo(skill).skill_type != "base" && skill != "meditation" && skill != "riposte" &&
         skill != "takeadvantage";
}

// Finds the taught skill with the lowest level above the given one: at level 3, with skills at 2,
// 5 and 4, it is the one at 4. The first listed wins a tie, and null means that nothing is left to
// learn.
const ClassSkill* nextSkillOfClass(std::string_view className, int level) {
  const ClassSkill* next = nullptr;
  for (const ClassSkill& taught : classSkills(className)) {
    if (taught.level <= level || !canBeOffered(taught.skill)) continue;
    if (!next || taught.level < next->level) next = &taught;
  }
  return next;
}

std::vector<AbilityEntry> levelUpOffers() {
  std::vector<AbilityEntry> offers;
  for (const ClassInfo& info : allClasses()) {
    const int level = getClassLevel(info.name);
    // A class not yet held can offer several skills, but a held one offers at most its next. A
    // class at the highest level offers nothing.
    if (level < 1 && canbeClass(info.name)) {
      for (const SkillId& skill : offeredSkills(info.name)) {
        offers.push_back({skill, AbilityFrame::NewClass});
      }
    } else if (level >= 1 && level < kMaxClassLevel) {
      const ClassSkill* next = nextSkillOfClass(info.name, level);
      if (next) offers.push_back({next->skill, AbilityFrame::NextOfClass});
    }
  }
  return offers;
}

// A slow weapon adds up to half the cost. It is the active ability that waives this by being a
// spell, not the listed one.
bool hasEnergyFor(const SkillInfo& skill, int weaponDelay) {
  int cost = skill.stamina;
  if (weaponDelay > 10 && !isSpell(game.active_ability)) {
    // The surcharge grows with the delay above 10 until it is half the cost. For a cost of 10, a
    // delay of 14 adds 2, and a delay of 20 or more adds 5.
    cost += std::min(roundDown((weaponDelay - 10) * cost / 20.0), roundDown(cost / 2.0));
  }
  return cost <= getStat("c_stamina");
}

bool followsItsDefense(const Effects& effect) {
  const std::string& last = game.last_defensive_move;
  // Each condition must hold by itself, so a skill that names two different defences is never
  // usable. AFTER_ANY is met by any of the three.
  if (effect.has("AFTER_DODGE") && last != "dodge") return false;
  if (effect.has("AFTER_PARRY") && last != "parry") return false;
  if (effect.has("AFTER_BLOCK") && last != "block") return false;
  return !effect.has("AFTER_ANY") || last == "dodge" || last == "parry" || last == "block";
}

bool hasRequiredWeapon(const SkillInfo& skill, ItemId weapon) {
  // Zero or less means that any weapon will do. For a ranged skill the given weapon isn't looked
  // at; hasRangedWeapon() decides instead.
  if (skill.required_wpn <= 0) return true;
  const auto required = static_cast<WeaponType>(skill.required_wpn);
  return required == WeaponType::Ranged ? hasRangedWeapon() : required == getWeaponType(weapon);
}

bool isUsableNow(const SkillInfo& skill, const Item& weapon) {
  return hasEnergyFor(skill, weapon.delay) && followsItsDefense(skill.effect) &&
         (!skill.effect.has("REQUIRES_STEALTH") ||
          (game.combat == 0 && hasBuffEffect("STEALTH"))) &&
         hasRequiredWeapon(skill, weapon.item_id) &&
         std::ranges::count(game.qv2_combat_once, skill.id) == 0;
}

void markUntriedClasses(std::vector<AbilityEntry>& entries) {
  for (AbilityEntry& entry : entries) {
    const std::string className = getSkillClass(entry.skill);
    // Replaces whatever frame the entry had, CanImprove included. Skills that belong to no class
    // keep theirs.
    if (!className.empty() && getClassXP(className) == 0) entry.frame = AbilityFrame::NewClass;
  }
}

}  // namespace

bool isLevelUpMode() {
  return getStat("newlevel") > 0;
}

std::vector<AbilityEntry> listAbilities() {
  const bool levelUp = isLevelUpMode();
  std::vector<AbilityEntry> entries;
  if (levelUp) entries = levelUpOffers();

  const Item weapon = itemInfo(getActiveWeapon());
  for (const SkillId& skill : getUsableSkills()) {
    const SkillInfo& info = skillInfo(skill);
    // A skill whose record has no id is unknown and is left out.
    if (info.id.empty() || !isUsableNow(info, weapon)) continue;
    // Identify is left out because using it is not meant to advance a class, and a class at its
    // highest level has no room for the new level.
    const bool canImprove =
        levelUp && skill != kIdentifyAbility && getSkillClassLevel(skill) < kMaxClassLevel;
    entries.push_back({skill, canImprove ? AbilityFrame::CanImprove : AbilityFrame::None});
  }
  if (getStat("version") > 0) markUntriedClasses(entries);
  return entries;
}

std::string abilityIcon(std::string_view skill) {
  const std::string path = "graphics/skills/" + skillInfo(skill).icon;
  return fileExists(path) ? path : "graphics/skills/sword_button.png";
}

}  // namespace hollowmere
