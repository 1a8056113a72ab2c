/*
 * Runs the dungeon walker from a single mark on a blank map and compares the cells it digs with
 * small drawn pictures. prepareMark resets the map and the walk state, the test scripts the random
 * rolls, runMark does the digging, and the checks read back the map, the added marks and the
 * stairs flags. All of this lives in the shared game object, so the rolls have to be in place
 * before runMark. The last test needs no map and looks only at where SetNewMark puts its marks.
 */
#include "world/generation/walker.h"

#include <deque>
#include <span>

#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/generation/mark.h"

namespace hollowmere {
namespace {

using enum Heading;
using testing::ElementsAre;

// The pictures are five cells wide and end in the row of the mark, which faces north.
constexpr Pos kCorner{18, 17};
// The third cell of a picture's fourth row, since 18 + 2 = 20 and 17 + 3 = 20.
constexpr Pos kStart{20, 20};
constexpr Pos kAhead{20, 19};

class WalkerTest : public GameTest {
 protected:
  // Assigning a whole new walk also drops the marks of the case before. Both stairs flags are set
  // so that a dead end stays plain; the tests about stairs clear them after this call.
  static void prepareMark(const MapPicture& ahead = {}) {
    blankMap();
    paintMap(kCorner, ahead);
    putCell(kStart, {"F"});
    game.walk = {.DungeonMarks = {{kStart, North}},
                 .MarkDeadend = true,
                 .qv_stairs_up = true,
                 .qv_stairs_down = true};
  }
  // The first entry is the mark from prepareMark, which stays in the list while it is worked off.
  static std::vector<Mark> newMarks() {
    return {game.walk.DungeonMarks.begin() + 1, game.walk.DungeonMarks.end()};
  }
};

// Each action takes a roll against a piece (100) and a roll on the action table first.
TEST_F(WalkerTest, DrawsEachActionAheadOfTheMark) {
  // The second roll picks the action: 16 is a corridor, 43 and 60 are turns, 61 and 70 doors, 71
  // the T junction, 80 the crossing and 99 the dead end. The corridor row therefore holds a second
  // pair, 100 and 99, for the dead end that closes it. The rows that break walls do without this
  // pair.
  const struct {
    const char* name;
    // The first row is y = 17, so "~~#" as the second entry puts a wall at {20, 18}, two cells
    // ahead of the mark.
    MapPicture before;
    std::deque<int> rolls;
    MapPicture after;
    std::vector<Mark> marks;
  } cases[] = {
      {"corridor and dead end",
       {},
       {100, 16, 25, 200, 100, 99, 4, 4, 6},
       {"~###~", "~#.#~", "~#.#~", "~~.~~"}},
      {"left turn", {}, {100, 43, 1, 2, 100, 99, 4, 4, 6}, {"~~~~~", "####~", "#..#~", "##.~~"}},
      {"right turn", {}, {100, 60, 2, 2, 100, 99, 4, 4, 6}, {"~~~~~", "~####", "~#..#", "~~.##"}},
      {"T junction",
       {},
       {100, 71, 2, 50, 100},
       {"~~~~~", "~~#~~", "~~.~~", "~~.~~"},
       {{kAhead, East}, {kAhead, West}}},
      {"crossing",
       {},
       {100, 80, 1, 20, 100},
       {"~~~~~", "~~~~~", "~~.~~", "~~.~~"},
       {{kAhead, East}, {kAhead, West}, {kAhead, North}}},
      {"left door",
       {},
       {100, 61, 1, 10},
       {"~~~~~", "~~~~~", "~+.#~", "~~.~~"},
       {{kAhead, North}, {{19, 19}, West}}},
      {"right door for want of room on the left",
       {"", "", "#"},
       {100, 70, 1, 10},
       {"~~~~~", "~~~~~", "##.+~", "~~.~~"},
       {{kAhead, North}, {{21, 19}, East}}},
      {"a single wall is broken", {"", "~~o", "~~#"}, {2}, {"~~~~~", "~~o~~", "~#+#~", "~~.~~"}},
      {"a thick wall is not", {"", "~~#", "~~#"}, {}, {"~~~~~", "~~#~~", "~###~", "~~.~~"}},
      {"a wall two ahead is opened",
       {"", "~~#"},
       {3, 25, 200, 2},
       {"~~~~~", "~~.~~", "~#.#~", "~~.~~"}},
      {"breaking through opens a second wall but spares stairs",
       {"~~#", "~~>"},
       {7, 25, 200, 1},
       {"~#.#~", "~#>#~", "~#.#~", "~~.~~"}},
      {"and it spares a portal",
       {"", "~~O"},
       {7, 25, 200, 1},
       {"~~~~~", "~#O#~", "~#.#~", "~~.~~"}},
  };
  for (const auto& action : cases) {
    SCOPED_TRACE(action.name);
    prepareMark(action.before);
    game.random.scripted = action.rolls;
    runMark();
    EXPECT_EQ(pictureOfMap(kCorner, 5, 4), action.after);
    EXPECT_EQ(newMarks(), action.marks);
    // A roll left over would mean that the walker took a shorter way than the row describes, even
    // if the picture matches.
    EXPECT_THAT(game.random.scripted, testing::IsEmpty());
  }
}

// With one staircase missing, that one is built even on the roll at the far end, 1 for down and
// 100 for up. With both missing, 50 still gives up and 51 gives down.
TEST_F(WalkerTest, ADeadEndBecomesTheStairsThatAreMissing) {
  const struct {
    bool haveUp;
    bool haveDown;
    int roll;
    const char* code;
  } cases[] = {{true, false, 1, "SD1"},
               {false, true, 100, "SU1"},
               {false, false, 50, "SU1"},
               {false, false, 51, "SD1"}};
  for (const auto& stairs : cases) {
    prepareMark();
    game.walk.qv_stairs_up = stairs.haveUp;
    game.walk.qv_stairs_down = stairs.haveDown;
    game.random.scripted = {100, 99, stairs.roll};
    runMark();
    EXPECT_EQ(mapXY(kAhead), stairs.code);
    EXPECT_EQ(game.walk.qv_stairs_up + game.walk.qv_stairs_down,
              stairs.haveUp + stairs.haveDown + 1);
  }
}

// The wall at {20, 18} is right behind the one cell that gets dug. The flag has to stay false, or
// the level would count stairs that it does not have.
TEST_F(WalkerTest, StairsUpThatFindNoRockAreStillOwed) {
  prepareMark({"", "~~#"});
  game.walk.qv_stairs_up = false;
  // No connection is forced, one step leads up to the wall, and then come the stairs.
  scriptRolls({10, 100, 16, 25, 200, 100, 41});
  runMark();
  EXPECT_EQ(mapXY(kAhead), "F");
  EXPECT_FALSE(game.walk.qv_stairs_up);
}

TEST_F(WalkerTest, AfterTheFiftiethMarkNewOnesAreTakenUpNext) {
  const Mark first{{1, 1}, East};
  const Mark second{{2, 2}, West};
  game.walk.DungeonMarks.resize(60);
  game.walk.currentMark = 50;
  SetNewMark(first);
  EXPECT_EQ(game.walk.DungeonMarks.back(), first);

  // From mark 51 on, both marks go in at index 51 and not at the end. The second pushes the first
  // to 52, so the newest comes first.
  game.walk.currentMark = 51;
  SetNewMark(first);
  SetNewMark(second);
  EXPECT_THAT(std::span(game.walk.DungeonMarks).subspan(51, 2), ElementsAre(second, first));
}

}  // namespace
}  // namespace hollowmere
