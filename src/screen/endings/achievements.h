// The game's side of the leaderboard and achievement service.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/game_service.h"

namespace hollowmere {

// Every achievement of the game, with its title.
std::vector<platform::Achievement> allAchievements();
// Does nothing on Android.
void unlockAchievement(std::string_view id);
// Unlocks the achievement for exactly this many kills, if there is one.
void doKillAchievements(int kills);
void zt_showAchievements();

// Submits the score and opens the leaderboards.
void zt_setHighScore(std::int64_t score);
void zt_showLeaderboards();

}  // namespace hollowmere
