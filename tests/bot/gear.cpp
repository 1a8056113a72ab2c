/*
 * Scores items as a sum of armour, effects and, for weapons and shields, their own extras,
 * weighted by the character's path. The gain from wearing an item is its score less that of the
 * item in the same slot. Weapon scores read the character's current stats, so they shift as it
 * grows. Whether a consumable is worth carrying is a separate yes or no that uses no points.
 */
#include "bot/gear.h"

#include <algorithm>

#include "bot/odds.h"
#include "combat/skills/skill_list.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

// By path: warrior, cleric, mage.
struct Taste {
  double points[std::size(kPaths)];

  // The path's number is the index, so the three columns must stay in the order of the enum.
  double of(Path path) const { return points[static_cast<int>(path)]; }
};

struct EffectTaste {
  std::string_view prefix;
  Taste perPoint;
};

// The first prefix that fits wins, so DAMAGEBONUS_MAGIC has to stand before the shorter
// DAMAGEBONUS_.
constexpr EffectTaste kEffectTastes[] = {
    {"str", {3, 1.5, 0.5}},
    {"dex", {3, 3, 3}},
    {"con", {4, 4, 5}},
    {"spirit", {1, 1.5, 1.5}},
    {"base_hp", {0.5, 0.5, 0.7}},
    {"stamina_bonus", {2, 2, 2}},
    {"PROTECTION", {3, 3, 1}},
    {"RESIST_", {0.05, 0.05, 0.05}},
    {"VAMPIRIC", {0.5, 0.2, 0}},
    {"SHARP", {2, 1, 0}},
    {"DAMAGEBONUS_MAGIC", {0, 0, 0.6}},
    {"DAMAGEBONUS_", {0, 0.05, 0.1}},
    {"MAGIC", {0, 0, 4}},
    {"PRAYER", {0, 3, 0}},
};

constexpr Taste kDamageRate{100, 45, 10};  // For as much again as a fair weapon deals.
constexpr Taste kParry{2, 1.5, 0.5};
constexpr double kPerToHit = 4;
constexpr double kPerArmor = 3;
constexpr double kPerReduction = 1.3;
constexpr double kShield = 20;
constexpr double kPerBlock = 3;

double worthOfEffect(const ItemEffect& effect, Path path) {
  // Extra weapon damage is already part of the blow in worthOfWeapon() and would count twice.
  if (effect.type == EffectType::WeaponDamage || effect.type == EffectType::MagicWeapon) return 0;
  for (const EffectTaste& taste : kEffectTastes) {
    if (effect.name.starts_with(taste.prefix)) {
      return taste.perPoint.of(path) * meanOfDice(effect.value);
    }
  }
  return 0;
}

double worthOfWeapon(const Item& weapon, const std::vector<ItemEffect>& effects, Path path) {
  double blow = (weapon.min_damage + weapon.max_damage) / 2.0;
  blow += getStat("damage_bonus") * weapon.delay / 8.0;
  for (const ItemEffect& effect : effects) {
    if (effect.type == EffectType::WeaponDamage) blow += meanOfDice(effect.value);
  }
  // Skills and stances add to every blow, which favours a quick weapon.
  const double level = getStat("level");
  // For damage 4 to 8, delay 8, level 10 and no bonuses, the rate is (6 + 2.5) / 8 = 1.06 against
  // a fair 1.17, which gives a warrior about 91 points.
  const double rate = (blow + level / 4) / std::max(weapon.delay, 1);
  const double fairRate = 0.5 + level / 15;
  return kDamageRate.of(path) * rate / fairRate + kPerToHit * weapon.tohit_bonus +
         (weapon.can_parry ? kParry.of(path) * (4 + weapon.parry_bonus) : 0);
}

double worthOf(const Item& item, Path path) {
  // An empty slot scores 0, so whatever has a positive score is a gain there.
  if (!item.exists()) return 0;
  const std::vector<ItemEffect> effects = itemEffects(item.item_id);
  double worth = kPerArmor * item.armor + kPerReduction * item.armor_reduction;
  for (const ItemEffect& effect : effects) worth += worthOfEffect(effect, path);
  if (item.item_type == ItemType::Weapon) worth += worthOfWeapon(item, effects, path);
  if (item.item_type == ItemType::Shield) {
    worth += kShield + kPerBlock * item.block_bonus - item.delay;
  }
  return worth;
}

// The left hand is for a shield, which a mage cannot use.
bool suits(const Item& item, Path path) {
  return !item.is(HeldType::Bow) && (path == Path::Mage || !item.twohanded);
}

}  // namespace

double gainFromWearing(const Item& item, Path path) {
  const Slot slot = itemSlot(item.item_type);
  if (slot == Slot::None || !suits(item, path) || !equipRefusal(item).empty()) return 0;
  return worthOf(item, path) - worthOf(itemInfo(itemInSlot(slot)), path);
}

bool isWorthCarrying(const Item& item) {
  if (item.item_type == ItemType::Rune) return true;
  if (item.item_type == ItemType::Book || !isUsable(item.item_id)) return false;
  if (itemCharges(item.item_id) < 1) return false;
  // This must precede the look at the skill, or the choice would rest on what the player has not
  // yet learned.
  if (!isIdentified(item.item_id)) return true;
  const SkillInfo& skill = skillInfo(getItemPowerID(item.item_id));
  // Damage over time that is cast on oneself would only hurt the player.
  if (skill.skill_target == SkillTarget::Self && skill.effect.has("DOT")) return false;
  return std::ranges::none_of(
      std::array{"NODAMAGE", "LOSE_ABILITY", "SUMMON_MONSTER", "DETECTMOBS", "MAGICMAP"},
      [&](const char* token) { return skill.effect.has(token); });
}

}  // namespace hollowmere::bot
