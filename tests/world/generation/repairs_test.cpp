/*
 * Draws small maps and checks the repairs on them: joining loose parts, testing that the level can
 * be walked, and clearing doors that stand free.
 */
#include "world/generation/repairs.h"

#include "support/game_test.h"
#include "support/map_picture.h"

namespace hollowmere {
namespace {

using RepairsTest = GameTest;

// The centre of this map is the middle of the picture's third row.
void showMap(const MapPicture& picture) {
  blankMap(6);
  paintMap({1, 1}, picture);
}

TEST_F(RepairsTest, ConnectsAcrossCornersAndSingleWallsOnly) {
  showMap({".#", "#.#", "##<"});
  EXPECT_TRUE(DungeonFix());
  EXPECT_EQ(pictureOfMap({1, 1}, 3, 3), (MapPicture{".#~", "#.#", "##<"}));

  // One wall at {4, 3} parts the stairs from the floor, and the repair opens it; in the next map
  // two walls in a row are too many.
  showMap({"", "~~####", "~~<#.#", "~~####"});
  EXPECT_TRUE(DungeonFix());
  EXPECT_EQ(mapXY({4, 3}), "F");

  showMap({"######", "######", "##<##.", "######", "######"});
  EXPECT_FALSE(DungeonFix());
}

TEST_F(RepairsTest, TheWayMustNotLeadThroughDressingOrBlockedStairs) {
  const struct {
    const char* row;
    bool walkable;
  } cases[] = {{"##<+.>", true}, {"##<.I>", false}, {"##B..>", true}, {"#.B..>", false}};
  for (const auto& level : cases) {
    showMap({"", "", level.row});
    // This succeeds even for ways that cannot be walked, so the next check is needed as well.
    EXPECT_TRUE(DungeonFix());
    EXPECT_EQ(isWalkableThroughout(), level.walkable) << level.row;
  }
}

TEST_F(RepairsTest, DoorsStayOnlyBetweenTwoWalls) {
  showMap({"......", "+#.+#.", "......", ".~+~.~", ".....+"});
  fixDungeonWalls();
  fixDungeonOddities();
  // The door at {4, 2} has a wall on one side only and becomes floor. The door at {3, 4} stays,
  // because the rock on both sides of it has turned to wall.
  EXPECT_EQ(pictureOfMap({1, 2}, 6, 4), (MapPicture{"+#..#.", "......", ".#+#.#", ".....+"}));
}

}  // namespace
}  // namespace hollowmere
