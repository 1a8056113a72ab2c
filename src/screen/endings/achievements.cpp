/*
 * Passes scores and achievements to the platform's game service. Kill counts become achievement
 * ids that go through unlockAchievement, while a score goes to the leaderboard chosen by platform
 * and, on Android, by profile.
 */
#include "screen/endings/achievements.h"

#include <fmt/format.h>
#include "build_config.h"
#include "platform/system.h"
#include "shell/store/game_state.h"
#include "shell/store/settings.h"

namespace hollowmere {
namespace {

// Only Android splits off Hardcore scores; elsewhere one leaderboard takes them all and the
// profile is not read.
std::string_view leaderboardId() {
  if (!game.is_android) return kLeaderboardId;
  return getSettingString("profile") == "Hardcore" ? kAndroidHardcoreLeaderboardId
                                                   : kAndroidLeaderboardId;
}

}  // namespace

std::vector<platform::Achievement> allAchievements() {
  return {
      {"a_kills1", "First Blood"},         {"a_kills50", "Slay 50 Monsters"},
      {"a_kills100", "Slay 100 Monsters"}, {"a_kills250", "Slay 250 Monsters"},
      {"a_kills500", "Slay 500 Monsters"}, {"a_lvl20", "Reach Depth 20"},
      {"a_lvl50", "Reach Depth 50"},       {"a_winner", "Defeat the Final Boss"},
      {"a_craft", "Craft an Item"},        {"a_lich", "Become a Lich"},
      {"a_ranger", "Become a Ranger"},     {"a_necromancer", "Become a Necromancer"},
      {"a_bard", "Become a Bard"},         {"a_knight", "Become a Knight"},
      {"a_warrior", "Way of the Warrior"}, {"a_adventurer", "Way of the Adventurer"},
      {"a_priest", "Way of the Priest"},   {"a_mage", "Way of the Mage"},
  };
}

void unlockAchievement(std::string_view id) {
  if (game.is_android) return;
  platform::unlockAchievement(id);
  platform::trace("achievement");
}

void doKillAchievements(int kills) {
  // Each milestone needs its own a_kills entry in allAchievements. The match is exact: 50 unlocks
  // a_kills50 and 51 nothing, so a count that jumps from 49 to 51 misses it.
  for (const int milestone : {1, 50, 100, 250, 500}) {
    if (kills == milestone) unlockAchievement(fmt::format("a_kills{}", kills));
  }
}

void zt_showAchievements() {
  platform::showAchievements();
}

void zt_setHighScore(std::int64_t score) {
  platform::submitScore(leaderboardId(), score);
  zt_showLeaderboards();
}

void zt_showLeaderboards() {
  platform::showLeaderboards();
}

}  // namespace hollowmere
