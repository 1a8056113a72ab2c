// The running score, and the table of finished characters with its screen. The table outlives every
// character.
#pragma once

#include <cstdint>
#include <string>

namespace hollowmere {

void addtoScore(std::int64_t points);

struct ScoreRecord {
  std::string name;
  std::string className;
  int kills = 0;
  std::int64_t gold = 0;
  std::int64_t score = 0;
  std::string killedBy;
};

// Records a finished character, submits the score and opens the leaderboards.
void addToScores(const ScoreRecord& record);
void highScores();
// Asks first; on "YES" the table is emptied and its screen drawn again.
void askToClearHighScores();

}  // namespace hollowmere
