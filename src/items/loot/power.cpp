/*
 * Derives an item's power from a loot level, and its price, image number and name from that power.
 * getItemPower looks up a base for the level, shifts it by a percentage roll and clamps it; the
 * functions for price, icon and name then work from the result without rolling again. Difficulty
 * counts twice, as twenty loot levels for each step and in the choice of the upper limit.
 */
#include "items/loot/power.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "world/spawning.h"

namespace hollowmere {
namespace {

// The highest loot level that gives each power; beyond them it takes six levels to a step.
constexpr RollBand<int> kPowerByLevel[] = {{1, 0},  {4, 1},  {8, 2}, {12, 3},
                                           {17, 4}, {22, 5}, {26, 6}};
constexpr RollBand<int> kPowerShift[] = {{2, 2}, {8, 1}, {88, 0}, {99, -1}, {100, -2}};
// The limits rise but the shifts follow no order; 76 rolls in 100 leave the strength as it is.
constexpr RollBand<int> kStrengthShift[] = {{10, -1}, {20, 1}, {22, -2}, {24, 2}, {100, 0}};

constexpr int kPriceByPower[] = {25, 250, 750, 1500, 3500, 6500, 10000};

constexpr NamedKey kElements[] = {
    {"MAGIC", "Magic"}, {"FIRE", "Fire"}, {"COLD", "Cold"}, {"AIR", "Air"}, {"DARK", "Dark"}};

constexpr std::string_view kWoodByPower[] = {"Vinewood", "Oak", "Cedar", "Willow",
                                             "Rosewood", "Ash", "Elder", "Hawthorn"};

int basePower(int level) {
  return bandOf(kPowerByLevel, level) + std::max(level - 26, 0) / 6;
}

}  // namespace

int fixDungeonPower() {
  return getMobRange(game.dng_power).max;
}

int getItemPower(int level) {
  const int difficulty = getStat("difficulty");
  const int roll = Random(100);
  // A roll of 1 ignores the level and gives 1 to 5, so the +2 band is left with a roll of 2 alone.
  // Otherwise level 10 at difficulty 1 counts as 30, for a base of 6 + 4 / 6 = 6, and a roll of 95
  // takes that down to 5.
  const int power =
      roll == 1 ? Random(5) : basePower(level + 20 * difficulty) + bandOf(kPowerShift, roll);
  return std::clamp(power, 0, difficulty == 0 ? 6 : 20);
}

int getMiscItemPower(int level) {
  return std::max(getItemPower(level), 1);
}

int getModifiedPower(int strength) {
  const int shifted = std::max(strength + rollOn(kStrengthShift), 1);
  return getStat("difficulty") == 0 ? std::min(shifted, 5) : shifted;
}

int getItemPrice(int power, bool magic, int extra) {
  // Power 8 costs 10000 + 2 * 5000 = 20000, or 30000 with magic. The floor of 250 matters only at
  // power 0, where the markup alone would give 38.
  const int plain = kPriceByPower[std::clamp(power, 0, 6)] + 5000 * std::max(power - 6, 0);
  return (magic ? std::max(roundHalfUp(plain * 1.5), 250) : plain) + extra;
}

int getIconPower(int power) {
  return std::min(power, 5);
}

int getWeaponIconPower(int power) {
  return std::min(power, 6);
}

std::string numberedIcon(std::string_view base, int number) {
  return fmt::format("{}{}.png", base, number);
}

std::string getWeaponEffectDice(int strength) {
  // Strength 2 gives 1d2, and 3 gives 1d4.
  return strength <= 1 ? "1" : fmt::format("1d{}", 2 * (strength - 1));
}

NamedKey getRndResist() {
  return pickOne(kElements);
}

NamedKey getRndStat() {
  return pickOne(kAttributes);
}

std::string nameWithPlus(std::string_view name, int power) {
  return power > 0 ? fmt::format("+{} {}", power, name) : std::string(name);
}

std::string modItemNameByEffect(std::string_view name, const EffectSpec& magic, int power) {
  // A leading space in the text marks a suffix. Empty text goes the same way, which still puts the
  // plus on an item without magic, and testing for it first keeps front() off an empty view.
  const bool isAdjective = !magic.text.empty() && magic.text.front() != ' ';
  return isAdjective ? fmt::format("+{} {} {}", power, magic.text, name)
                     : fmt::format("+{} {}{}", power, name, magic.text);
}

std::string_view getStaffWood(int power) {
  return kWoodByPower[std::clamp(power, 0, 7)];
}

}  // namespace hollowmere
