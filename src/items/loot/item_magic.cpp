/*
 * Turns a power into the effects of magical items. A roll picks a band from a table, and the band
 * holds either a WeaponMagic, whose value is scaled to the strength, or a function that builds the
 * effect. The result pairs the effect with words for the item's name. Loot makers therefore call
 * rollMagic before they create the item, and enchant afterwards to attach the effect and perhaps a
 * second, unnamed one.
 */
#include "items/loot/item_magic.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/item_effects.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/derived_stats.h"

namespace hollowmere {
namespace {

// How an effect's value follows from its strength.
enum class Scale { Nothing, Plain, Tenfold, Dice, Tier, SmallDice, OneOrTwo, ThreeQuarters };

// Returns text because a value may be dice. Strength 3 gives "3" as Plain, "30" as Tenfold, "2" as
// Tier and "1d2" as SmallDice. Nothing leaves the switch and ends as "0".
std::string scaled(Scale scale, int strength) {
  switch (scale) {
    case Scale::Nothing: break;
    case Scale::Plain: return std::to_string(strength);
    case Scale::Tenfold: return std::to_string(10 * strength);
    case Scale::Dice: return getWeaponEffectDice(strength);
    case Scale::Tier: return std::to_string(effectTier(strength));
    case Scale::SmallDice: return strength > 3 ? "1d3" : "1d2";
    case Scale::OneOrTwo: return strength > 3 ? "2" : "1";
    case Scale::ThreeQuarters: return "75";
  }
  return "0";
}

// A rule for an effect, not yet a value: at() fixes the strength. needsParry marks magic that
// getWeaponEffect withholds from weapons that cannot parry.
struct WeaponMagic {
  EffectType type;
  std::string_view name;
  Scale scale;
  std::string_view text;
  bool needsParry = false;

  EffectSpec at(int strength) const {
    return {{type, std::string(name), scaled(scale, strength)}, std::string(text)};
  }
};

constexpr WeaponMagic kHoly{EffectType::WeaponDamage, "HOLY", Scale::Plain, "Holy"};
constexpr WeaponMagic kDaylight{EffectType::WeaponDamage, "LIGHT", Scale::Dice, "Daylight"};
constexpr WeaponMagic kDecaying{EffectType::WeaponDamage, "DARK", Scale::Dice, "Decaying"};
constexpr WeaponMagic kPoisonous{EffectType::WeaponDamage, "POISON", Scale::Dice, "Poisonous"};
constexpr WeaponMagic kFlaming{EffectType::WeaponDamage, "FIRE", Scale::Dice, "Flaming"};
constexpr WeaponMagic kLightning{EffectType::WeaponDamage, "AIR", Scale::Dice, "Lightning"};
constexpr WeaponMagic kFreezing{EffectType::WeaponDamage, "COLD", Scale::Dice, "Freezing"};
constexpr WeaponMagic kMagical{EffectType::WeaponDamage, "MAGICAL", Scale::Dice, "Magical"};

// A roll of 1 to 100; those above the table give a stat effect.
constexpr int kLastWeaponMagic = 90;
// Each number is the last roll of its band, so a band's width is its distance from the one before:
// Holy has 1 to 3, Quick 51 to 59, Power just 76. A changed limit also shifts the odds of the next
// entry. The table must end at kLastWeaponMagic, because getWeaponEffect looks up rolls as high as
// that.
constexpr RollBand<WeaponMagic> kWeaponMagic[] = {
    {3, kHoly},
    {5, {EffectType::Passive, "REGEN", Scale::Plain, " of Regeneration"}},
    {10, kDaylight},
    {15, kDecaying},
    {20, kPoisonous},
    {25, kFlaming},
    {30, kLightning},
    {35, kFreezing},
    {40, kMagical},
    {45, {EffectType::Percentage, "VAMPIRIC", Scale::Tenfold, "Vampiric"}},
    {50, {EffectType::WeaponQuality, "SHARP", Scale::Nothing, "Sharpened"}},
    {59, {EffectType::WeaponQuality, "QUICK", Scale::Nothing, "Quick"}},
    {65, {EffectType::StatBonus, "MAGIC", Scale::Plain, " of Magic"}},
    {70, {EffectType::StatBonus, "PRAYER", Scale::Tier, " of Prayer"}},
    {75, {EffectType::WeaponQuality, "DEFENDER", Scale::Nothing, "Defender", true}},
    {76, {EffectType::WeaponDamage, "POWER", Scale::Plain, " of Power", true}},
    {78, {EffectType::WeaponDamage, "ELEMENTAL", Scale::SmallDice, "Elemental"}},
    {80, {EffectType::StatBonus, "STAMINA_REGEN", Scale::OneOrTwo, " of Invigoration"}},
    {85, {EffectType::Percentage, "PIERCING", Scale::ThreeQuarters, "Piercing"}},
    {kLastWeaponMagic, {EffectType::WeaponQuality, "ACCURATE", Scale::Nothing, "Balanced"}},
};

// Magical has two bands here, 4 to 5 and 36 to 40.
constexpr RollBand<WeaponMagic> kElementalMagic[] = {
    {3, kHoly},     {5, kMagical},    {10, kDaylight}, {15, kDecaying}, {20, kPoisonous},
    {25, kFlaming}, {30, kLightning}, {35, kFreezing}, {40, kMagical},
};

EffectSpec elementalDamageEffect(int strength) {
  return rollOn(kElementalMagic).at(strength);
}

EffectSpec primaryStat(int power) {
  const NamedKey stat = getRndStat();
  return makeEffect(EffectType::StatBonus, stat.key, power, fmt::format(" of {}", stat.word));
}

EffectSpec health(int power) {
  return makeEffect(EffectType::StatBonus, "base_hp", 5 * power, " of Health");
}

EffectSpec energy(int power) {
  return makeEffect(EffectType::StatBonus, "stamina_bonus", power, " of Energy");
}

EffectSpec resistance(int power) {
  return resistanceEffect(getRndResist(), power);
}

EffectSpec damageBonus(int power) {
  return damageBonusEffect(EffectType::Percentage, getRndResist(), power);
}

// Uses the tier instead of the raw power, so this bonus stops at 3.
EffectSpec invigoration(int power) {
  return makeEffect(EffectType::Passive, "STAMINA_REGEN", effectTier(power), " of Invigoration");
}

EffectSpec regeneration(int power) {
  return makeEffect(EffectType::Passive, "REGEN", effectTier(power), " of Regeneration");
}

EffectSpec protection(int power) {
  return makeEffect(EffectType::StatBonus, "PROTECTION", effectTier(power), " of Protection");
}

// The bands hold functions that take the strength, so a band can itself roll on another table, as
// elementalDamageEffect does for staffs. With limits of 80, 90 and 100, a primary stat comes up 80
// times in 100 and the other two 10 times each.
constexpr RollBand<EffectTable> kStatMagic[] = {{80, primaryStat}, {90, health}, {100, energy}};
constexpr RollBand<EffectTable> kStaffMagic[] = {
    {64, damageBonus}, {84, resistance}, {89, invigoration}, {100, elementalDamageEffect}};
constexpr RollBand<EffectTable> kSymbolMagic[] = {{64, damageBonus},
                                                  {84, resistance},
                                                  {89, invigoration},
                                                  {91, regeneration},
                                                  {100, primaryStat}};
// Out of 100 rolls, 9 give protection, 25 resistance, 10 health, 5 energy and 51 a primary stat.
constexpr RollBand<EffectTable> kArmorMagic[] = {
    {9, protection}, {34, resistance}, {44, health}, {49, energy}, {100, primaryStat}};
constexpr RollBand<EffectTable> kAccessoryMagic[] = {
    {14, resistance}, {24, health}, {34, energy}, {100, primaryStat}};

EffectSpec getStatEffect(int strength) {
  return rollOn(kStatMagic)(strength);
}

// These shape a weapon's numbers as it is made, so they come too late as a second effect.
bool shapesTheWeapon(std::string_view effect) {
  return effect == "DEFENDER" || effect == "SHARP" || effect == "ACCURATE";
}

}  // namespace

// Copies name and text into strings of its own, so callers may pass freshly formatted temporaries.
EffectSpec makeEffect(EffectType type, std::string_view name, int value, std::string_view text) {
  return {{type, std::string(name), std::to_string(value)}, std::string(text)};
}

// Strength counts up to 8, which caps the resistance at 80: strength 3 gives 30, strength 10 still
// 80.
EffectSpec resistanceEffect(NamedKey element, int strength) {
  return makeEffect(EffectType::Percentage, fmt::format("RESIST_{}", element.key),
                    10 * std::min(strength, 8), fmt::format(" of {} Resistance", element.word));
}

// Has no cap, unlike the resistance: strength 10 gives 100.
EffectSpec damageBonusEffect(EffectType type, NamedKey element, int strength) {
  return makeEffect(type, fmt::format("DAMAGEBONUS_{}", element.key), 10 * strength,
                    fmt::format(" of {}", element.word));
}

// Powers up to 2 give 1, powers 3 and 4 give 2, and anything higher gives 3. The clamp also lifts
// a power of 0 to tier 1.
int effectTier(int power) {
  return std::clamp((power + 1) / 2, 1, 3);
}

// Power is raised to at least 1 before it is modified. Rolls above 90 go to the stat table, which
// rolls again. A weapon that cannot parry gets Magical in place of Defender or Power, so those
// bands are not lost to it.
EffectSpec getWeaponEffect(int power, bool canParry) {
  const int strength = getModifiedPower(std::max(power, 1));
  const int roll = Random(100);
  if (roll > kLastWeaponMagic) return getStatEffect(strength);
  const WeaponMagic& magic = bandOf(kWeaponMagic, roll);
  return (magic.needsParry && !canParry ? kMagical : magic).at(strength);
}

EffectSpec getMageStaffEffect(int power) {
  return rollOn(kStaffMagic)(power);
}

EffectSpec getHolySymbolEffect(int power) {
  return rollOn(kSymbolMagic)(power);
}

EffectSpec getArmorEffect(int power) {
  return rollOn(kArmorMagic)(power);
}

// An accessory has no plus, so its name shows the value: " of Energy" becomes " of +2 Energy".
EffectSpec getBasicItemEffect(int power) {
  EffectSpec magic = rollOn(kAccessoryMagic)(power);
  std::string shown = magic.effect.value;
  if (magic.effect.type == EffectType::Percentage) shown += '%';
  // Only the name shows health multiplied by dng_balance_hp; the stored value remains 5 * power.
  if (magic.effect.name == "base_hp") {
    shown = std::to_string(roundHalfUp(5 * power * dng_balance_hp));
  }
  // Goes in right after the " of", so each function in kAccessoryMagic must return a text that
  // begins that way. A resistance of power 3 reads " of +30%" before its element.
  magic.text.insert(std::string_view(" of").size(), " +" + shown);
  return magic;
}

// The chance grows with power: 4 gives chance(9). A power of 0 or less passes 0 instead of the
// base of 5.
bool rollIsMagical(int power) {
  return chance(power > 0 ? power + 5 : 0);
}

// On a failed roll the table is not consulted and the empty spec comes back, whose exists() is
// false.
EffectSpec rollMagic(EffectTable table, int power) {
  return rollIsMagical(power) ? table(power) : EffectSpec{};
}

// The item must already be stored, with the first effect's words in its name. An item without a
// first effect gets no second one either.
void enchant(ItemId item, const EffectSpec& first, EffectTable table, int power) {
  if (!first.exists()) return;
  addItemEffect(item, first.effect);
  // Power 5 stops at rolls up to 94, so 95 to 100 go on: a chance of power + 1 in 100.
  if (Random(100) <= 99 - power) return;
  const ItemEffect second = table(power).effect;
  // A second effect of the same name would be merged into the first by addItemEffect. An
  // unsuitable one is dropped without another roll.
  if (second.name != first.effect.name && !shapesTheWeapon(second.name)) {
    addItemEffect(item, second);
  }
}

}  // namespace hollowmere
