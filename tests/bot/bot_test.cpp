#include "bot/bot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bot/report.h"
#include "bot/run.h"
#include "combat/classes/held_classes.h"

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

// Experience goes to the classes whose skills a fight used, and otherwise in proportion to what
// each class has banked, which the first kills give to the warrior: a cleric who strikes with the
// mace would grow into a warrior.
TEST(BotTest, ACareerGrowsOnlyItsOwnClasses) {
  for (const std::int64_t seed : {1, 2, 34}) {
    GameHost host;
    ASSERT_TRUE(startGameOfSeed(host, seed));
    const Career career = careerOfSeed(seed);
    Bot bot(host, career);
    ASSERT_EQ(bot.playToDepth(4), Ending::Paused) << bot.whyStuck();
    EXPECT_GT(getPCLevel(), 0) << "seed " << seed;
    for (const HeldClass& held : heldClasses()) {
      if (held.level == 0) continue;
      EXPECT_EQ(std::ranges::count(career.classes, held.name), 1)
          << "seed " << seed << ": " << held.name;
    }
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
