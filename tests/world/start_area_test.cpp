/*
 * Checks the starting hamlet in two ways: the real layout has to be walkable throughout, and a
 * made-up layout has to turn each token into the expected cells. Both go through the shared map,
 * which startNewGame fills and createStartingArea builds again once the rolls are scripted.
 */
#include "world/start_area.h"

#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/areas.h"
#include "world/objects.h"

namespace hollowmere {
namespace {

using StartAreaTest = GameTest;

TEST_F(StartAreaTest, EverythingInTheHamletCanBeWalkedTo) {
  startNewGame();
  EXPECT_TRUE(areaInfo(kStartArea).isOutdoor());
  EXPECT_EQ(areaInfo(kStartArea).ground, "grass3.png");

  const std::vector<Pos> reach = cellsWithinReach(kStartCell);
  // These are views and not copies, so they have to be compared before the map changes again.
  std::vector<std::string_view> found;
  for (const Pos at : reach) found.insert(found.end(), {mapXY(at), mapXYSpecial(at)});
  EXPECT_THAT(found, testing::IsSupersetOf({"store", "craftarmor", "craftall", "qv2_entrance",
                                            "qv2_dungeon2", "townportal"}));
  // Where the player is put after a town portal, and when the saved cell is off the map.
  EXPECT_THAT(reach, testing::IsSupersetOf({Pos{10, 10}, Pos{9, 11}}));
  // Equal counts mean that no open cell is cut off from the start. ssize is signed, like the
  // result of count_if.
  EXPECT_EQ(std::ranges::count_if(allCells(), movableXY), std::ssize(reach));
}

TEST_F(StartAreaTest, TokensWriteTheirCellsAndMarkersComeLast) {
  // The layout has to be in place before startNewGame reads it. The shop line tests blanks and a
  // surplus field, and it shares its cell with tag_store, whose special survives in SHOP1-0-store.
  // camp_l likewise adds its marker to the tree at {2, 1}.
  addResource("data/qv2_startarea.txt",
              "token,x,y\n"
              "tag_store,1,1\n"
              " shop , 1, 1, ignored\n"
              "tree,2,1\n"
              "special,3,1\n"
              "special,4,1\n"
              "ruin,1,3\n"
              "ruin_block,4,3\n"
              "town4_manastones_sign,7,1\n"
              "town2_cabin,11,1\n"
              "water,12,2\n"
              "graphicblock_well,1,6\n"
              "end_dng7,2,6\n"
              "camp_c,3,6\n"
              "camp_l,2,1\n"
              "exit,4,6\n"
              "dng_entrance,5,6\n"
              "bld_mill,15,15\n"
              "bld,0,14\n");
  startNewGame();
  // Most of these rolls can be found again in the codes: 3 in GT_3b, 2 in dungeon2, 6 in misc6, 3
  // in ruin3 and 2 in ruin_block_2.
  scriptRolls({3, 35, 2, 6, 3, 2});
  createStartingArea();

  const std::pair<Pos, const char*> cells[] = {
      {{1, 1}, "SHOP1-0-store"},      {{2, 1}, "GT_3b-1-QC_1_L"},
      {{3, 1}, "dungeon2-0-dungeon"}, {{4, 1}, "misc6-0-0"},
      {{1, 3}, "ruin3-2-0"},          {{2, 4}, "G-2-0"},
      {{4, 3}, "ruin_block_2-2-0"},   {{7, 1}, "town4_manastones-2-0"},
      {{8, 3}, "BUILDING-0-0"},       {{9, 3}, "BUILDING-2-0"},
      {{11, 2}, "BUILDING-0-0"},      {{12, 2}, "WATER-2-0"},
      {{1, 6}, "graphic_well-2-0"},   {{2, 6}, "end_dng7-0-end_dng7"},
      {{3, 6}, "G-0-QC_1_C"},         {{5, 6}, "dng_entrance"},
      {{15, 15}, "bld_mill-2-0"},
  };
  for (const auto& [at, text] : cells) EXPECT_EQ(cellAt(at)->text(), text);
  // Large pieces leave some cells around them open. The last one belongs to the building placed at
  // x = 0, outside the map.
  for (const Pos open : {Pos{1, 4}, Pos{4, 4}, Pos{1, 14}}) EXPECT_TRUE(movableXY(open));
  // camp_c and camp_l both carry the number 1, so they count as one camp.
  EXPECT_EQ(getMaxAreaCamps(), 1);
  EXPECT_EQ(objectsAt({4, 6}).at(0).image, "graphics/objects/exit.png");
  EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("bld_mill.png")));
}

}  // namespace
}  // namespace hollowmere
