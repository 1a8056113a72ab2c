/*
 * Checks how pieces of dungeon read from text files are turned, placed and chosen. The tests write
 * such files into the overlay before launching, then blank the map, set the mark and queue the
 * rolls before each build. The result is read from the map and from the walk state in game.walk.
 */
#include "world/generation/pieces.h"

#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/objects.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

using PiecesTest = GameTest;

TEST_F(PiecesTest, APieceIsTurnedToTheMarkAndQueuesItsSpotsAndExits) {
  addResource("data/dng_e_3.txt",
              "A heading\n"
              "camp_l,8,7\n"
              "dng_entrance, 8 , 8\n"
              "mark_1,8,3\n"
              "mark_4,6,8\n"
              "camp,8,6\n"
              "chest,9,8\n"
              "trap,9,7\n"
              "portal,8,5\n"
              "door,8,4\n"
              "graphicblock_old_well,7,7\n"
              "graphic_rug,7,6\n"
              "special,7,5\n"
              "wall,x,1\n"
              "camp,8,-30\n");
  startNewGame();
  blankMap();
  // blankMap() resets game.walk, so the mark is set after it.
  game.walk.mark = {{20, 20}, Heading::East};
  scriptRolls({3, 5});
  placeEntrancePiece();

  // The entry at 8,8 lands on the mark, and facing East a smaller second number lies further east:
  // portal,8,5 goes to {20 + 3, 20} and chest,9,8 to {20, 21}. The last two lines of the file
  // leave nothing.
  EXPECT_THAT(pictureOfMap({20, 18}, 6, 4), ElementsAre(".~~~~~", "~III~~", "<..O+.", "..~~~~"));
  EXPECT_EQ(cellAt({21, 19})->text(), "igraphic_old_well-2-0");
  EXPECT_EQ(cellAt({22, 19})->text(), "igraphic_rug-0-0");
  EXPECT_EQ(cellAt({23, 19})->text(), "igraphic_coffin-2-0");
  EXPECT_THAT(game.walk.DungeonMarks,
              ElementsAre(Mark{{20, 18}, Heading::North}, Mark{{25, 20}, Heading::East}));
  EXPECT_THAT(game.walk.dng_mobs, ElementsAre(Pos{22, 20}, Pos{21, 20}));
  EXPECT_THAT(game.walk.dng_specials, ElementsAre(SpecialSpot{{20, 21}, SpotKind::Chest},
                                                  SpecialSpot{{21, 21}, SpotKind::RoomTrap}));
  EXPECT_EQ(objectsAt({23, 20}).at(0).description, "A portal of swirling blue mists.");
}

TEST_F(PiecesTest, TheWidestPieceThatFitsIsChosen) {
  for (const char* name : {"9_11", "9_11a", "7_8", "7_8a", "7_8b"}) {
    // The graphic at 11,10 lands just ahead of the mark, so reading that cell tells which file was
    // built.
    addResource(std::string("data/dng_area_") + name + ".txt",
                std::string("graphic_") + name + ",11,10\n");
  }
  launchAndSettle();
  // An obstacle four columns from the mark, at x 24, still leaves room for a 7_8 piece; at x 17,
  // three columns off, none fits. Empty rolls mark the cases that build nothing.
  const struct {
    Pos mark;
    Pos taken;
    std::deque<int> rolls;
    const char* ahead;
  } cases[] = {
      {{20, 11}, {}, {2, 11, 2}, "igraphic_9_11"},
      {{20, 11}, {25, 5}, {3, 11, 1}, "igraphic_9_11a"},
      {{20, 11}, {}, {1, 8, 3}, "igraphic_7_8"},
      {{20, 10}, {}, {8, 4, 2}, "igraphic_7_8a"},
      {{20, 11}, {24, 5}, {8, 4, 3}, "igraphic_7_8b"},
      {{20, 11}, {17, 3}, {}, "X"},
      {{20, 8}, {}, {}, "X"},
  };
  for (const auto& attempt : cases) {
    blankMap();
    game.walk.mark = {attempt.mark, Heading::North};
    putCell(attempt.taken, {"F"});
    game.random.scripted = attempt.rolls;
    const bool built = build9();
    EXPECT_EQ(mapXY(game.walk.mark.ahead()), attempt.ahead);
    EXPECT_EQ(built, !attempt.rolls.empty());
    EXPECT_EQ(game.walk.MarkDeadend, built);
  }
}

}  // namespace
}  // namespace hollowmere
