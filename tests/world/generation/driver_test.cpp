/*
 * Builds 200 random levels for every pairing of five depths and three level modes, and checks that
 * each can be played through. Reach is flooded from where the player arrives, and the stairs,
 * monsters and specials must lie within it. The first bad level ends its case and is printed with
 * its seed.
 */
#include "world/generation/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/areas.h"
#include "world/placed_mobs.h"
#include "world/specials.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

constexpr int kLevelsPerCase = 200;

class DriverTest : public GameTest,
                   public testing::WithParamInterface<std::tuple<AreaId, LevelMode>> {};

int countCodes(const std::vector<Pos>& cells, std::string_view start) {
  return static_cast<int>(
      std::ranges::count_if(cells, [&](Pos at) { return mapXY(at).starts_with(start); }));
}

void expectPlayable(LevelMode mode) {
  const Pos centre{20, 20};
  const Pos arrival = mode == LevelMode::Chute ? getTrapChuteStart() : centre;
  std::vector<Pos> reach = cellsWithinReach(arrival);
  const auto isInReach = [&](Pos at) { return std::ranges::find(reach, at) != reach.end(); };

  EXPECT_TRUE(isInReach(getStairsLoc()));
  for (const PlacedMob& mob : placedMobsIn(game.current_area)) EXPECT_TRUE(isInReach(mob.at));
  for (const Special& special : areaSpecials()) EXPECT_TRUE(isInReach(special.at));
  if (mode == LevelMode::Chute) {
    EXPECT_FALSE(hasPlacedMobAt(arrival) || blockingContainerAt(arrival));
  }
  // isInReach() reads `reach` itself, so this must follow the checks above. With the arrival cell
  // gone, the one way up has to be found elsewhere.
  if (mode == LevelMode::BlockedStairs) std::erase(reach, centre);
  EXPECT_EQ(countCodes(reach, "SU"), 1);
  // Unset rock may remain nowhere on the map, not just within reach.
  EXPECT_EQ(countCodes(allCells(), "X"), 0);
  if (areaInfo(game.current_area).wall == "wall_cave.png") {
    EXPECT_EQ(countCodes(reach, "D"), 0);
  }
}

TEST_P(DriverTest, EveryLevelCanBeFinished) {
  const auto [depth, mode] = GetParam();
  startNewGame();
  for (int level = 0; level < kLevelsPerCase && !HasFailure(); ++level) {
    // Each level has a seed of its own, so a failure can be rebuilt alone. Depth 4 with a mode of
    // value 1 gives (12 + 1) * 200 = 2600, and its levels run to 2799.
    const int levelSeed = (depth * 3 + static_cast<int>(mode)) * kLevelsPerCase + level;
    seedRandom(levelSeed);
    createRandomLevel(depth, mode);
    expectPlayable(mode);
    if (HasFailure()) {
      fmt::print("Seed {}:\n{}\n", levelSeed, fmt::join(pictureOfMap({1, 1}, 40, 40), "\n"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DepthsAndModes, DriverTest,
                         testing::Combine(testing::Values(1, 4, 12, 30, 51),
                                          testing::Values(LevelMode::Ordinary,
                                                          LevelMode::BlockedStairs,
                                                          LevelMode::Chute)));

}  // namespace
}  // namespace hollowmere
