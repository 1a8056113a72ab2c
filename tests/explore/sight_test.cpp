/*
 * Checks the rays behind sight: first their cells, without a game, then what walls and doors do to
 * them in the arena.
 */
#include "explore/sight.h"

#include <vector>

#include "explore/explore_fixture.h"

namespace hollowmere {
namespace {

using SightTest = ExploreTest;

TEST(RayTest, LeavesTheStartRowAtOnceOnAHalfStepEitherWay) {
  const struct {
    Pos from;
    Pos to;
    std::vector<Pos> path;
  } rays[] = {
      {{10, 10}, {10, 10}, {}},
      {{10, 10}, {10, 8}, {{10, 9}, {10, 8}}},
      {{10, 10}, {12, 11}, {{11, 11}, {12, 11}}},
      {{10, 10}, {8, 9}, {{9, 9}, {8, 9}}},
      {{12, 11}, {10, 10}, {{11, 10}, {10, 10}}},
      {{10, 10}, {13, 11}, {{11, 10}, {12, 11}, {13, 11}}},
      {{16, 7}, {10, 10}, {{15, 8}, {14, 8}, {13, 9}, {12, 9}, {11, 10}, {10, 10}}},
  };
  for (const auto& ray : rays) {
    // A half is rounded in the direction of travel: from row 10 to 11 over two columns, 10.5
    // becomes 11, and on the way back 10.
    EXPECT_EQ(getLineOfSight(ray.from, ray.to), ray.path);
    std::vector<Pos> spellPath = ray.path;
    spellPath.insert(spellPath.begin(), ray.from);
    EXPECT_EQ(getSpellLineOfSight(ray.from, ray.to), spellPath);
  }
}

TEST_F(SightTest, ALongRayCanMissItsTargetInOneDirectionOnly) {
  startInArena();
  // This ray passes by its target and runs on to 100 cells, while the way back in the table above
  // arrives in six.
  EXPECT_EQ(getLineOfSight({10, 10}, {16, 7}).size(), 100U);
  EXPECT_FALSE(checkLineOfSight({10, 10}, {16, 7}));
  EXPECT_TRUE(checkLineOfSight({16, 7}, {10, 10}));
}

TEST_F(SightTest, AKnightsMoveIsSeenPastEitherCellBetween) {
  startInArena();
  setCell({6, 6}, "W-1");
  // The ray itself meets the wall at (6, 6), but the open cell (6, 5) is enough. The fog's check
  // makes no such allowance.
  EXPECT_TRUE(checkLineOfSight({5, 5}, {7, 6}));
  EXPECT_FALSE(checkLoSFog({5, 5}, {7, 6}));
  EXPECT_FALSE(checkLineOfSight({5, 5}, {7, 7}));

  setCell({6, 5}, "D");
  EXPECT_FALSE(checkLineOfSight({5, 5}, {7, 6}));
  setCell({6, 5}, "OD-0");
  EXPECT_TRUE(checkLineOfSight({5, 5}, {7, 6}));
}

}  // namespace
}  // namespace hollowmere
