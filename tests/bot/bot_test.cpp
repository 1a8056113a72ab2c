#include "bot/bot.h"

#include <gtest/gtest.h>

#include "bot/report.h"
#include "bot/run.h"

namespace hollowmere::bot {
namespace {

std::vector<std::string> logOfOpening(std::int64_t seed) {
  GameHost host;
  EXPECT_TRUE(startGameOfSeed(host, seed));
  Bot bot(host, careerOfSeed(seed));
  EXPECT_NE(bot.playToDepth(4), Ending::Stuck) << bot.whyStuck();
  return GameHost::statusLog();
}

TEST(BotTest, ASeedRepeatsItsGameOnEveryPath) {
  for (const std::int64_t seed : {1, 2, 3}) {
    const std::vector<std::string> log = logOfOpening(seed);
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(logOfOpening(seed), log) << "seed " << seed;
  }
}

// Any change to the rolls changes which seeds win, so this plays warriors, who win most often,
// until one does.
TEST(BotTest, TheGameCanBeWonAndGoesOnAtTheNextDifficulty) {
  for (std::int64_t seed = 3; seed <= 60; seed += std::ssize(kPaths)) {
    const bot::Run run = playRun(seed);
    ASSERT_NE(run.ending, Ending::Stuck) << describe(run);
    if (run.survivedEncore) return;
  }
  FAIL() << "twenty warriors in a row have died";
}

}  // namespace
}  // namespace hollowmere::bot
