/*
 * Carries wealth from one character to the next by way of the settings. Inheriting zeroes the
 * bank, so a second call without banking in between gives the least gold and no gems.
 */
#include "shell/store/fortune.h"

#include <algorithm>

#include "shell/helpers/numbers.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr std::string_view kGemStats[] = {"blue gem", "green gem", "yellow gem", "red gem",
                                          "white gem"};

constexpr int kInheritedPercent = 90;
constexpr double kLeastInheritedGold = 100;
constexpr double kMostInheritedGold = 250'000;

}  // namespace

void bankFortune() {
  setSetting("gold", getStat64("gold"));
  for (const std::string_view gem : kGemStats) setSetting(gem, getStat(gem));
}

void inheritFortune() {
  // A bank of 1,000 gives 900; 50 gives 45, lifted to 100; 300,000 gives 270,000, cut to 250,000.
  const double share = static_cast<double>(getSetting64("gold")) * kInheritedPercent / 100;
  setStat("gold", roundHalfUp(std::clamp(share, kLeastInheritedGold, kMostInheritedGold)));
  setSetting("gold", 0);
  for (const std::string_view gem : kGemStats) {
    setStat(gem, std::max(getSetting(gem), 0));
    setSetting(gem, 0);
  }
}

}  // namespace hollowmere
