/*
 * Checks what happens when the player rests on a special cell: the question it asks, where the
 * answer leads, and what must not happen in between. A test usually paints the cell under the
 * player, rests to raise the question and answers it; the answer starts a change of area that
 * takes time and ends with settle(). The cases in between matter most, since the player can walk,
 * open a screen, die or win while a question is open.
 */
#include "explore/events/cell_events.h"

#include "combat/fight/combatants.h"
#include "combat/fight/vitals.h"
#include "combat/magic/teleports.h"
#include "explore/events/travel.h"
#include "explore/explore_fixture.h"
#include "screen/endings/endings.h"
#include "screen/layers.h"
#include "shell/store/player_row.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/objects.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

class CellEventTest : public ExploreTest {
 protected:
  // Rests on a cell of this kind, and gives the title of the question that it asks.
  std::string restOn(std::string_view cell) {
    setCell(game.adventurer, cell);
    rest();
    return alertTitle();
  }
};

TEST_F(CellEventTest, EachWayOutAsksItsQuestionAndOnlyTheWaysDownAskInCombat) {
  const struct {
    std::string_view cell;
    std::string_view title;
    // In combat the stairs, ladder and portal that lead down still ask. The last row asks nothing
    // in either case.
    bool inCombat = false;
  } ways[] = {
      {"SD2", "Stairs Down", true},    {"TD", "Ladder Down", true},
      {"PORTAL", "Portal", true},      {"SU1", "Stairs Up"},
      {"townportal", "Town Portal"},   {"qv2_entrance", "Dungeon Entrance"},
      {"F-0-EXIT", "Area Connection"}, {"F-0-ENTRANCE", ""},
  };
  startInArena();
  for (const auto& way : ways) {
    EXPECT_EQ(restOn(way.cell), way.title);
    // Refusing keeps the player in area 1, so that the next row is tried on the same map.
    answerAlert("NO");
    settle();
  }
  inCombatCheck(placeMob("t_sentry", near(0, 5)));
  for (const auto& way : ways) {
    EXPECT_EQ(restOn(way.cell), way.inCombat ? way.title : "");
    answerAlert("NO");
    settle();
  }
  EXPECT_EQ(game.current_area, 1);
}

TEST_F(CellEventTest, WithNoEntranceRecordedTheWayUpLeadsToTheStartCell) {
  startInArena();
  restOn("SU1");
  agree();
  EXPECT_EQ(game.current_area, kStartArea);
  EXPECT_EQ(game.adventurer, kStartCell);
}

TEST_F(CellEventTest, ALadderAndAPortalEachLeadOneLevelDown) {
  startInArena();
  // The second way starts on the level that the first one reached, so the two lead from 1 to 2 and
  // on to 3.
  for (const std::string_view way : {"TD", "PORTAL"}) {
    const AreaId from = game.current_area;
    restOn(way);
    agree();
    EXPECT_EQ(game.current_area, from + 1) << way;
    EXPECT_FALSE(game.modal);
  }
}

TEST_F(CellEventTest, TheTownPortalLeadsBackToWhereItWasOpenedOrNowhere) {
  startNewGame();
  restOn("townportal");
  agree();
  EXPECT_EQ(timesLogged("The portal went nowhere."), 1);

  enterArena({.depth = 3});
  // Steps off the centre, so that the cell to return to differs from the one where the arena puts
  // the player.
  tapPad(Direction::Up);
  const Pos openedAt = game.adventurer;
  TeleportToTown();
  settle();
  restOn("townportal");
  agree();
  EXPECT_EQ(game.current_area, 3);
  EXPECT_EQ(game.adventurer, openedAt);
  EXPECT_EQ(game.grid_maxX, kArenaSize);
  EXPECT_FALSE(game.modal);
}

TEST_F(CellEventTest, TheDeeperEntranceGoesByLevelAndDifficulty) {
  const struct {
    int level;
    int difficulty;
    AreaId depth;
  } jumps[] = {{2, 0, 5}, {12, 0, 24}, {20, 0, 25}, {20, 1, 10}};
  startNewGame();
  for (const auto& jump : jumps) {
    setStat("level", jump.level);
    setStat("difficulty", jump.difficulty);
    restOn("qv2_dungeon2");
    agree();
    EXPECT_EQ(game.current_area, jump.depth);
    // Returns to the hamlet so that each entrance is taken from there.
    movetoNewArea(kStartArea, kStartCell);
    settle();
  }
}

TEST_F(CellEventTest, AnExitLeadsOnOnlyWhenItIsLinked) {
  startInArena();
  movetoNewArea(kStartArea, kStartCell);
  settle();
  restOn("G-0-EXIT");
  agree();
  EXPECT_EQ(game.current_area, kStartArea);

  createAreaConnection({kStartArea, kStartCell}, {1, {3, 4}});
  restOn("G-0-EXIT");
  agree();
  EXPECT_EQ(game.current_area, 1);
  EXPECT_EQ(game.adventurer, (Pos{3, 4}));
}

// The player may walk on before answering, and the way in starts from where he then stands.
TEST_F(CellEventTest, AQuestionLeavesTheMapOpenAndTheAnswerLeadsFromWhereThePlayerStands) {
  startNewGame();
  const Pos gate = near(1, 0);
  setCell(gate, "qv2_entrance");
  tapPad(Direction::Right);
  ASSERT_EQ(alertTitle(), "Dungeon Entrance");
  tapPad(Direction::Left);
  tapCell(near(0, 1));
  // One step left of the gate and one down, which is where the walk under the open question ends.
  const Pos away = gate + Pos{-1, 1};
  EXPECT_EQ(game.adventurer, away);
  EXPECT_EQ(openAlert()->message, "Do you want to enter the dungeon?");

  agree();
  EXPECT_EQ(game.current_area, 1);
  // The way back is tied to the cell where the player stood when he answered, while the recorded
  // entrance below stays the gate that asked.
  EXPECT_EQ(findAreaConnection({1, game.adventurer}), (AreaCell{kStartArea, away}));
  EXPECT_EQ(getSetting("entrance_x"), gate.x);
  EXPECT_FALSE(openAlert());
}

TEST_F(CellEventTest, AnAnswerAfterLeavingOrDyingIsDropped) {
  startInArena();
  restOn("SU1");
  // Resting twice asks twice. The first answer leads up, and the second must not lead anywhere
  // from the hamlet.
  rest();
  agree();
  agree();
  EXPECT_EQ(game.current_area, kStartArea);

  restOn("SD1");
  damagePC(9999);
  agree();
  EXPECT_EQ(game.current_area, kStartArea);
  // Death clears the saved maps, so a late answer that still built a level would leave rows here.
  EXPECT_EQ(getSQLCount("area_data"), 0);
}

// The way down replaces the screen that the player opened under the question, and no button of it
// is left over the level being made.
TEST_F(CellEventTest, AWayOutTakenOverAScreenClosesIt) {
  // Up to the hamlet, which is loaded, and down again to a new level, which is built.
  const struct {
    std::string_view stairs;
    AreaId reached;
  } ways[] = {{"SU1", kStartArea}, {"SD1", 1}};
  // The first pass ends in the hamlet, where the second one finds its stairs down.
  startInArena();
  for (const auto& [stairs, reached] : ways) {
    SCOPED_TRACE(stairs);
    restOn(stairs);
    tapPanel("ingamemenu");
    settle();
    ASSERT_TRUE(hasButton("mainmenu"));
    ASSERT_TRUE(answerAlert("YES"));
    EXPECT_FALSE(hasButton("mainmenu"));
    // Looked at before settling: the menu is gone, but input stays locked until the area is ready.
    EXPECT_TRUE(game.modal);
    settle();
    EXPECT_EQ(game.current_area, reached);
    EXPECT_TRUE(game.DungeonModal.children().empty());
    EXPECT_FALSE(game.modal);
  }
}

TEST_F(CellEventTest, AWinnerIsLedOnlyBackToTheStart) {
  startInArena();
  restOn("SD1");
  run([] { PCWin("Tyrant"); });
  // The question of the stairs is older than the victory, so its answer is dropped and the player
  // stays on level 1.
  agree();
  EXPECT_EQ(game.current_area, 1);
  ASSERT_TRUE(tapButton("pc_win"));
  settle();
  EXPECT_EQ(game.current_area, kStartArea);
}

TEST_F(CellEventTest, NothingOfTheOldMapIsSavedWhileTheNextAreaLoads) {
  startInArena({.seen = false});
  const auto hamletRows = [] {
    return getSQLValue("group_concat(value)", "area_data", "level = 0").toText() +
           getSQLValue("group_concat(value)", "dng_fog", "level = 0").toText();
  };
  // Taken while the player is still in the dungeon, as the state that the journey must leave
  // untouched.
  const std::string before = hamletRows();
  // This door is put on the dungeon's map, next to the cell where the player will arrive. If the
  // pad opened it or the suspension saved the old grid under the new area, the hamlet's rows would
  // change.
  setCell(kStartCell + Pos{1, 0}, "D");
  restOn("SU1");
  // The answer is not settled, so the pad, the suspension and the return all fall into the
  // loading.
  answerAlert("YES");
  tapPad(Direction::Right);
  suspend();
  resume();
  settle();
  EXPECT_EQ(hamletRows(), before);
  EXPECT_EQ(readPlayerRow().cell, kStartCell);
}

TEST_F(CellEventTest, DecorationsSpeakAndShopsOpen) {
  startNewGame();
  setDungeonObject(ObjectCode::Skull, game.adventurer, "A skull.");
  rest();
  rest();
  // A decoration speaks on every rest, not just on the first.
  EXPECT_EQ(timesLogged("A skull."), 2);

  const struct {
    std::string_view cell;
    std::string_view text;
  } shops[] = {
      {"G-0-craftarmor", "Blue Manastone"}, {"G-0-craftall", "Slashing"}, {"G-0-store", "Store"}};
  for (const auto& shop : shops) {
    restOn(shop.cell);
    settle();
    EXPECT_TRUE(game.modal);
    EXPECT_THAT(screenText(), testing::HasSubstr(std::string(shop.text)));
    // The shop has to be closed before the next cell is tried, as it holds the game in a modal
    // state.
    dismissModal();
  }
}

}  // namespace
}  // namespace hollowmere
