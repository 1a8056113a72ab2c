// Leaderboards and achievements, kept on this device in a file of their own. Its views open above
// the game and take every touch until they are closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Achievement {
  std::string id;
  std::string title;
};

// Tells the service which achievements there are. It works without being initialised as well.
void initGameService(std::vector<Achievement> achievements);

void submitScore(std::string_view board, std::int64_t score);
// Shows the best scores of all time, board by board.
void showLeaderboards();

// The first unlock shows a banner.
void unlockAchievement(std::string_view id);
void showAchievements();

}  // namespace platform
