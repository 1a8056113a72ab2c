/*
 * Checks the carving of single rooms: their shape, doors, contents and the marks queued for
 * further digging. Every test stands a mark in solid rock before each room, so nothing nearby
 * interferes unless the test paints it. Two tests script the dice for an exact picture; the others
 * leave them random and check a rule or an average over many rooms.
 */
#include "world/generation/rooms.h"

#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomsTest : public GameTest {
 protected:
  void SetUp() override {
    startNewGame();
    // In area 1 rooms stay empty, as a test below expects, so contents need a later level.
    game.current_area = 2;
  }
  static void standInRock(int marksQueued = 0) {
    blankMap(15);
    game.walk.mark = {{5, 8}, Heading::East};
    game.walk.DungeonMarks.resize(marksQueued);
  }
};

TEST_F(RoomsTest, IsCarvedAheadOfTheMarkWithAMarkAtEachDoor) {
  standInRock();
  // Four long, three wide, the mark in the middle; three doors; a chest; no dressing.
  scriptRolls({2, 1, 2, 1, 4, 3, 46, 1, 1});
  MakeRoom();
  EXPECT_THAT(pictureOfMap({5, 6}, 6, 5),
              ElementsAre("#+####", "#oooo#", "#oooo#", "#oooo+", "####+#"));
  EXPECT_THAT(game.walk.DungeonMarks,
              ElementsAre(Mark{{6, 6}, Heading::North}, Mark{{9, 10}, Heading::South},
                          Mark{{10, 9}, Heading::East}));
  // The first cell of the room lies next to a door, so the chest takes the second.
  EXPECT_THAT(game.walk.dng_specials, ElementsAre(SpecialSpot{{7, 7}, SpotKind::Chest}));
  EXPECT_TRUE(game.walk.MarkDeadend);
}

TEST_F(RoomsTest, NoDoorOpensOntoAWallAndAWallStaysWhereADoorWasPlanned) {
  standInRock();
  // This wall lies just beyond {6, 6}, so no door or mark is made there. The next one is on the
  // room's own edge at {9, 7}: it stays a wall, though its mark is still queued.
  paintMap({6, 5}, {"#"});
  paintMap({9, 7}, {"#"});
  scriptRolls({2, 1, 1, 1, 100, 1});
  MakeRoom(3);
  EXPECT_THAT(pictureOfMap({5, 6}, 5, 5), ElementsAre("#####", "#ooo#", "#ooo#", "#ooo#", "#+###"));
  EXPECT_THAT(game.walk.DungeonMarks,
              ElementsAre(Mark{{6, 10}, Heading::South}, Mark{{9, 7}, Heading::East}));
}

TEST_F(RoomsTest, TheRoomOfTheArrivalStaysEmpty) {
  for (int room = 0; room < 40; ++room) {
    standInRock();
    // Even rounds set the flag in area 2 and odd rounds leave it off in area 1, so each condition
    // is tried alone.
    game.walk.dng_room_start = room % 2 == 0;
    game.current_area = game.walk.dng_room_start ? 2 : 1;
    MakeRoom();
    EXPECT_THAT(game.walk.dng_mobs, IsEmpty());
    EXPECT_THAT(game.walk.dng_specials, IsEmpty());
  }
}

TEST_F(RoomsTest, ContentsAndDoorsComeAtTheirOdds) {
  constexpr int kRooms = 5000;
  constexpr int kMarksQueued = 6;
  double monsters = 0;
  double chests = 0;
  double traps = 0;
  double doorless = 0;
  for (int room = 0; room < kRooms; ++room) {
    standInRock(kMarksQueued);
    MakeRoom();
    monsters += static_cast<double>(game.walk.dng_mobs.size());
    for (const SpecialSpot& spot : game.walk.dng_specials) {
      ++(spot.kind == SpotKind::Chest ? chests : traps);
    }
    if (game.walk.DungeonMarks.size() == kMarksQueued) ++doorless;
  }
  EXPECT_NEAR(monsters / kRooms, 0.64, 0.02);
  EXPECT_NEAR(chests / kRooms, 0.36, 0.02);
  EXPECT_NEAR(traps / kRooms, 0.15, 0.02);
  // The specials are counted once, over all the rooms: 0.02 is 100 in 5000, give or take 30.
  EXPECT_NEAR(static_cast<double>(areaSpecials().size()) / kRooms, 0.02, 0.006);
  EXPECT_NEAR(doorless / kRooms, 0.4, 0.02);
}

}  // namespace
}  // namespace hollowmere
