/*
 * Works out the player's combat numbers in two stages. `refreshPCStats` derives accuracy, defences
 * and the damage bonus from attributes, classes and equipment and stores them as stats;
 * `getPCCache` reads those stats back, adds what weapon, shield and armour give, and replaces the
 * player's record in `game.lvl_mobs`. The second stage alone therefore works with whatever the
 * stats last held, so a change to their sources needs the first. Maximum health and energy are
 * computed from the stats at each call.
 */
#include "shell/store/derived_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "combat/classes/class_list.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/gear.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/play/figure.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// Two points above 10 are worth 1: a spirit of 13 gives 1 and 14 gives 2. Dividing by 2.0 keeps
// the half, so that the rounding is left to `roundDown`.
int spiritModifier() {
  return roundDown((getStat("spirit") - 10) / 2.0);
}

// Unlike spirit, the attributes of the body make no difference from 9 to 11.
int bodyModifier(std::string_view attribute) {
  const int value = getStat(attribute);
  return value >= 9 && value <= 11 ? 0 : roundDown((value - 10) / 2.0);
}

// Each class gives a tenth of its weight for every level; only the total is rounded.
int classBonus(const std::vector<HeldClass>& classes, double ClassInfo::*weight) {
  // A weight of 5 at level 3 and another 5 at level 1 make 20 tenths, a bonus of 2; rounded class
  // by class they would give only 1.
  double tenths = 0;
  for (const HeldClass& held : classes) tenths += classInfo(held.name).*weight * held.level;
  return roundDown(tenths / 10);
}

bool isDraconian() {
  return lower(getRace()) == "draconian";
}

std::string_view attackVerb(WeaponType weapon) {
  switch (weapon) {
    case WeaponType::None:
    case WeaponType::HandToHand: return "punch";
    case WeaponType::Slashing: return "slash";
    case WeaponType::Piercing: return "pierce";
    case WeaponType::Crushing:
    case WeaponType::Staff: return "crush";
    default: return "hit";
  }
}

void scaleDamage(CombatRecord& player, double numerator, double denominator) {
  player.min_damage = roundDown(player.min_damage * numerator / denominator);
  player.max_damage = roundDown(player.max_damage * numerator / denominator);
}

// A monk's fists grow with the class level but are hampered by a shield and by heavy armour.
void adjustFistDamage(CombatRecord& player) {
  const int monkLevel = getClassLevel("Monk");
  if (monkLevel > 0) {
    player.min_damage += monkLevel / 5;
    player.max_damage += monkLevel;
    // The cuts compound, and each is rounded down: with a shield and chain armour, a maximum of 20
    // falls to 10 and then to 6.
    if (hasShield()) scaleDamage(player, 1, 2);
    const ArmorClass armor = getPCArmorType();
    if (armor == ArmorClass::Chain) scaleDamage(player, 2, 3);
    // The comparison relies on the order of `ArmorClass`: plate and whatever ranks above it halve
    // the damage.
    if (armor >= ArmorClass::Plate) scaleDamage(player, 1, 2);
  } else {
    // Without monk levels only the maximum is halved, so 5 becomes 3; the minimum stays.
    player.max_damage = roundHalfUp(player.max_damage / 2.0);
  }
  // Added after the cuts, so neither shield nor armour reduces it.
  if (isDraconian()) {
    ++player.min_damage;
    ++player.max_damage;
  }
}

void setAttack(CombatRecord& player, const Item& weapon) {
  player.to_hit = getStat("to_hit") + weapon.tohit_bonus;
  player.spell_to_hit = getStat("spell_to_hit") + weapon.tohit_bonus;
  player.attack_delay = weapon.delay;
  player.attack_string = attackVerb(static_cast<WeaponType>(weapon.subtype));

  // The bonus is meant for a swing of 8 ticks; slower weapons carry more of it.
  const int bonus = roundHalfUp(getStat("damage_bonus") * (weapon.delay / 8.0));
  // With a damage bonus of 3, a delay of 12 adds 5 to both ends: 3 * 1.5 is 4.5, rounded half up.
  player.min_damage = weapon.min_damage + bonus;
  player.max_damage = weapon.max_damage + bonus;
  // Comes last because the cuts for fists apply to the damage with the bonus included.
  if (weapon.is(WeaponType::HandToHand)) adjustFistDamage(player);
}

// The record arrives with zeros, so a parry, block or resist whose condition fails stays at 0
// along with its delay.
void setDefenses(CombatRecord& player, const Item& weapon) {
  player.dodge = getStat("dodge");
  player.dodge_delay = getStat("dodge_delay");
  if (weapon.can_parry) {
    // The stat holds the weapon's bonus already, so it counts twice.
    player.parry = getStat("parry") + weapon.parry_bonus;
    player.parry_delay = weapon.delay;
  }
  // The block stat already includes strength and the weapon's block bonus, but they reach the
  // record only when a shield is worn.
  if (const Item shield = itemInfo(getPCShield()); shield.exists()) {
    player.block = getStat("block") + shield.block_bonus;
    player.block_delay = shield.delay;
  }
  if (hasSkill("resist")) {
    player.resist = getStat("resist");
    player.resist_delay = getStat("resist_delay");
  }
}

void setArmor(CombatRecord& player) {
  const Item worn = getPCArmor();
  player.armor = worn.armor;
  player.armor_reduction = worn.armor_reduction;
  if (isDraconian()) {
    player.armor += 1;
    player.armor_reduction += 10;
  }
}

}  // namespace

int getHP() {
  const double levels = getStat("level");
  // The modifier counts once for every level, past ones included. At level 5, raising "con" from
  // 13 to 14 adds 6: one for the point itself and five for the modifier.
  const double health = getStat("base_hp") + getStat("con") + bodyModifier("con") * levels;
  return roundHalfUp(health * dng_balance_hp);
}

int getStamina() {
  // The modifier counts as -4 at worst, and the result is never below 4. With no bonus, a spirit
  // of 14 gives 4 * 1.3 = 5.2, so 5; a spirit of 10 gives 2.6, rounded to 3 and lifted to 4.
  const int stamina = 2 + std::max(spiritModifier(), -4) + getStat("stamina_bonus");
  return std::max(roundHalfUp(stamina * dng_balance_stamina), 4);
}

void setupPCStats() {
  loadStats();
  // `getHP` reads the stats, so they must be loaded first.
  game.pc_stats["hp"] = {.value = getHP()};
}

void refreshPCStats() {
  const std::vector<HeldClass> classes = heldClasses();
  const Item weapon = itemInfo(getActiveWeapon());
  const int dexterity = bodyModifier("dex");
  const int strength = bodyModifier("str");
  const int protection = getMaxItemEffect("PROTECTION");
  const int burden = getPCArmor().subtype;

  setStat("damage_bonus", strength);
  setStat("to_hit", classBonus(classes, &ClassInfo::to_hit) + dexterity);
  setStat("spell_to_hit", classBonus(classes, &ClassInfo::spell_to_hit) + dexterity);
  setStat("block",
          classBonus(classes, &ClassInfo::block) + strength + weapon.block_bonus + protection);
  setStat("parry",
          classBonus(classes, &ClassInfo::parry) + dexterity + weapon.parry_bonus + protection);
  // Protection lowers dodge, though it raises block, parry and resist. The armour's subtype number
  // is taken off as well.
  setStat("dodge", classBonus(classes, &ClassInfo::dodge) + dexterity - burden - protection);
  setStat("resist", classBonus(classes, &ClassInfo::resist) + spiritModifier() + protection);
  // Has to follow the stores above, since the record is built from these stats.
  getPCCache();
}

void getPCCache() {
  // Starting from an empty record keeps nothing of the old one, such as the parry of a weapon
  // since put away. The id is `kPlayer` by default.
  CombatRecord player{{.level = getStat("level"),
                       .hp = getHP(),
                       .stamina = getStamina(),
                       .speed = getStat("speed")}};
  player.pos = game.adventurer;
  const Item weapon = itemInfo(getActiveWeapon());
  setAttack(player, weapon);
  setDefenses(player, weapon);
  setArmor(player);
  game.lvl_mobs[kPlayer] = std::move(player);
}

void raiseAbility(std::string_view attribute, int amount) {
  raiseStat(attribute, amount);
  for (const auto& [stat, name] : kAttributes) {
    // An attribute that is not in `kAttributes` is still raised, but without a message.
    if (stat != attribute) continue;
    status(fmt::format("{} {}", amount > 0 ? "You gain in" : "You lose", name));
  }
}

}  // namespace hollowmere
