/*
 * Prices kills and levels, and hands out experience. getXPforMob() works out what a kill is worth
 * and passes it to gainXP(), which adds the bonus, announces the total, stores it and then checks
 * for a rise. For version 1 the total is split among the classes; otherwise it only raises the
 * `xp` stat. The thresholds are running totals, not the cost of a single level.
 */
#include "combat/classes/experience.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/classes/class_points.h"
#include "combat/classes/held_classes.h"
#include "combat/classes/levelling.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "shell/helpers/numbers.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr std::int64_t kFirstLevelXP = 400;
constexpr std::int64_t kOverallCurveStart = 400;
constexpr std::int64_t kClassCurveStart = 800;
constexpr std::int64_t kUnreachableXP = 9'999'999'999;
constexpr int kCurveCapAfterVictory = 99;

// Rounds halves up for amounts of 0 or more: 10 percent of 45 is (450 + 50) / 100 = 5.
std::int64_t roundedPercent(std::int64_t amount, int percent) {
  return (amount * percent + 50) / 100;
}

std::int64_t levelCurve(std::int64_t start, int level) {
  if (level >= (getStat("difficulty") > 0 ? kCurveCapAfterVictory : kLevelCap)) {
    return kUnreachableXP;
  }
  if (level < 1) return kFirstLevelXP;

  // From a start of 400, level 2 costs 400 + 835 = 1235. Level 3 adds 870 to make 2105, then a
  // fifteenth of that, 140, for 2245.
  std::int64_t total = start;
  for (int step = 2; step <= level; ++step) {
    const bool early = step < kLevelCap;
    total += early ? 800 + 35 * (step - 1) : 3100;
    if (step >= 3) total += total / (early ? 15 : 50);
  }
  return total;
}

int baseKillXP(int mobLevel, int bonus, int playerLevel) {
  const int plain = 100 + bonus;
  if (mobLevel <= 1 && playerLevel <= 2) {
    const int firstSteps[2][3] = {{plain, 80, 20}, {150, 120, 80}};
    // Both levels are indexes here, so neither may be negative; getXPforMob() raises a monster's
    // level to at least 0. The bonus counts only when both levels are 0.
    return firstSteps[mobLevel][playerLevel];
  }

  const int level = std::max(playerLevel, 1);
  const int lead = mobLevel - level;
  int worth = plain;
  if (lead > 4) {
    worth += 50;
  } else if (lead > 2) {
    worth += 25;
  } else if (lead < -2) {
    worth -= 25;
  }
  // A level 6 monster without bonus leads a level 3 player by 3, so it is worth 125 * 6 / 3 = 250.
  // A level 2 monster against level 6 comes to 75 * 2 / 6 = 25, which is under 50 and so becomes
  // 0.
  worth = roundHalfUp(static_cast<double>(worth) * mobLevel / level);
  return worth < 50 ? 0 : worth;
}

void announceXP(std::int64_t total, std::int64_t bonus) {
  status(bonus > 0 ? fmt::format("You have gained {} xp ({} bonus).", total, bonus)
                   : fmt::format("You have gained {} xp.", total));
  floatingText(fmt::format("{} xp", total));
}

}  // namespace

std::int64_t xpNeededForLevel(int level) {
  return levelCurve(kOverallCurveStart, level);
}

std::int64_t xpNeededForNewLevel() {
  return xpNeededForLevel(getPCLevel());
}

std::int64_t xpNeededForClassLevel(int classLevel) {
  const std::int64_t needed = levelCurve(kClassCurveStart, classLevel);
  // Each level of lag adds 10 percent. At overall level 5, a class of level 2 lags by 3 and needs
  // 1635 + 491 = 2126.
  const int lag = std::max(0, getPCLevel() - classLevel);
  return needed + roundedPercent(needed, 10 * lag);
}

int getXPforMob(CombatantId mob) {
  int xp = baseKillXP(std::max(0, getMobLevel(mob)), monsterOf(mob).xp_bonus, getPCLevel());
  xp = roundHalfUp(xp * dng_balance_xp);
  if (hasSkill("quicklearner")) xp = roundHalfUp(xp * 1.1);
  if (hasSkill("slowlearner")) xp = roundHalfUp(xp * 0.85);
  if (game.qv2_action) xp = roundHalfUp(xp * 1.1);
  if (xp > 0) gainXP(xp);
  // Leaves out the XP_BONUS part, which gainXP() adds on its own.
  return xp;
}

void gainXP(std::int64_t amount) {
  if (getPCLevel() >= kLevelCap && getStat("difficulty") < 1) return;

  const Effect& boost = explodeEffect("XP_BONUS", getBuffEffectPower("XP_BONUS"));
  const std::int64_t bonus = roundedPercent(amount, boost.p2);
  const std::int64_t total = amount + bonus;
  announceXP(total, bonus);

  const bool mayRise = getStat("winning") == 0;
  if (getStat("version") == 1) {
    // Raises the `xp` stat as well, so only the other branch does that itself.
    addXPtoClasses(total);
    if (mayRise) checkForNewClassLevels();
  } else {
    raiseStat("xp", total);
    if (mayRise) checkForNewLevel();
  }
}

void loseXP(std::int64_t amount) {
  setStat("xp", std::max<std::int64_t>(0, getStat64("xp") - amount));
}

}  // namespace hollowmere
