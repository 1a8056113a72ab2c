/*
 * Kills and relaunches the game at awkward moments, or after damage to its save, and checks where
 * the player ends up. A counter of launches in the settings decides the road: resume the level,
 * rebuild the character at home, or give up and offer a new game. A launch that reaches play sets
 * the counter back to zero. Tests change the database directly and then relaunch, as the running
 * game keeps its own copy of much of that state in memory.
 */
#include "shell/launch/resume.h"

#include <fmt/format.h>

#include "combat/fight/clock.h"
#include "combat/fight/gear.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/teleports.h"
#include "screen/endings/scores.h"
#include "shell/launch/touch.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/player_row.h"
#include "shell/store/save_tables.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"
#include "support/game_test.h"
#include "support/save_checks.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/start_area.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ResumeTest : public GameTest {
 protected:
  void SetUp() override { startNewGame(); }

  void descend(int levels) {
    run([levels] { qv2_createNewDungeonLevel(levels); });
    settle();
  }

  // Changes the saved rows alone. What the game holds in memory stays as it was until a relaunch
  // reads the rows again.
  void changeSave(const std::string& sql) {
    run([&] { db().exec(sql); });
  }

  // Relaunches, and stops at the screen that announces the road taken.
  void relaunchToAnnouncement() {
    // Does not wait for play to begin, so the launch counter stays raised. Calling this again
    // therefore looks like a launch that failed.
    kill();
    launch();
    wait(100);
  }

  // A menu or sheet over the level does not count as playing.
  static bool isPlaying() { return isVisiting() && !game.modal; }
};

TEST_F(ResumeTest, TheSameCharacterStandsOnTheSameCell) {
  descend(60);
  const std::string name = game.character_name;
  const Pos cell = game.adventurer;
  // Copies, since the relaunch fills the globals anew and a reference would compare them with
  // themselves.
  const MapGrid map = game.DungeonMap;
  const std::vector<CombatantId> mobs = game.lvl_mobs_index;

  relaunchToAnnouncement();
  EXPECT_TRUE(showsText("Loading Area"));
  settle();
  EXPECT_TRUE(isPlaying());
  EXPECT_EQ(game.character_name, name);
  EXPECT_EQ(game.current_area, 60);
  // Level 60 has a power of 50, so neither number can stand in for the other when the save is
  // read.
  EXPECT_EQ(game.dng_power, 50);
  EXPECT_EQ(game.adventurer, cell);
  EXPECT_EQ(game.DungeonMap, map);
  EXPECT_EQ(game.lvl_mobs_index, mobs);
  EXPECT_FALSE(game.qv2_action);
  EXPECT_EQ(getSetting("tries"), 0);
}

// Each round is killed before play begins, so the counter climbs from 1 to 5: the first two
// launches resume, the third and fourth rebuild, and the fifth gives up and removes the save.
TEST_F(ResumeTest, LaunchesThatKeepFailingResumeThenRebuildThenGiveUp) {
  for (const char* screen : {"Loading Area", "Loading Area", "Error Loading Last Game",
                             "Error Loading Last Game", "New Adventure"}) {
    relaunchToAnnouncement();
    EXPECT_TRUE(showsText(screen)) << screen;
  }
  ASSERT_TRUE(openAlert());
  EXPECT_EQ(openAlert()->message, "An unrecoverable error was detected with the previous game.");
  EXPECT_FALSE(isGameSaved());

  // With no save left there is nothing to try, so the alert does not return and the counter stays
  // at 5.
  killAndRelaunch();
  EXPECT_FALSE(openAlert());
  EXPECT_EQ(getSetting("tries"), 5);
}

TEST_F(ResumeTest, TheCounterOutlastsACrashInTheCallbackThatRaisedIt) {
  kill();
  launch();
  // Undoing the callback's writes stands in for a crash. The raised counter must be committed
  // apart from them, or a launch that crashes here would be repeated for ever.
  run([] {
    setupDungeon();
    db().rollBack();
  });
  EXPECT_EQ(getSetting("tries"), 1);
}

TEST_F(ResumeTest, AFightGoesOn) {
  run(startCombat);
  // Any clock value other than the one in memory would do: finding 42 proves that it was read from
  // the save.
  changeSave("UPDATE character SET combat=42");
  changeSave("INSERT INTO once_per_combat VALUES ('quickstrike')");
  killAndRelaunch();
  EXPECT_EQ(game.combat, 42);
  EXPECT_THAT(game.qv2_combat_once, ElementsAre("quickstrike"));
}

TEST_F(ResumeTest, AFightThatCannotGoOnIsDropped) {
  // In turn: a fighter with an id that the fight does not know, a clock far out of range, and a
  // character who is on another level than the fight.
  for (const char* damage : {"UPDATE combat_mobs SET id=77", "UPDATE character SET combat=1e30",
                             "UPDATE character SET current_area=3"}) {
    run(startCombat);
    changeSave(damage);
    killAndRelaunch();
    EXPECT_TRUE(isPlaying()) << damage;
    EXPECT_EQ(game.combat, 0) << damage;
    // The saved clock must be cleared as well as the one in memory, or the next launch would meet
    // the same broken fight.
    EXPECT_EQ(readPlayerRow().combat, 0) << damage;
    EXPECT_THAT(combatantIds(), IsEmpty()) << damage;
  }
}

TEST_F(ResumeTest, TheRebuildBringsTheCharacterHomeAndEndsItsFight) {
  descend(3);
  const std::string name = game.character_name;
  run([] {
    setBuffbySegment("haste", 50);
    setBuffbySegment("prayer", 20);
    setBuffbySegment("haste", 50, game.lvl_mobs_index.at(0));
    // This launch raises the counter to 3, the first value that leads to a rebuild.
    setSetting("tries", 2);
    setStat("qv2_action", 1);
    db().exec("UPDATE character SET combat=30");
    db().exec("INSERT INTO item_effects (item_id, effect_type, effect) VALUES (?, 3, 'GLOW')",
              getActiveWeapon());
  });
  relaunchToAnnouncement();
  // A settle would not do here, because the timers of action mode keep running.
  wait(50);

  EXPECT_TRUE(isPlaying());
  EXPECT_TRUE(game.qv2_action);
  EXPECT_TRUE(hasPendingTimers());
  EXPECT_EQ(getSetting("tries"), 0);
  const PlayerRow saved = readPlayerRow();
  EXPECT_EQ(saved.name, name);
  EXPECT_EQ(saved.current_area, kStartArea);
  EXPECT_EQ(saved.cell, kStartCell);
  EXPECT_EQ(saved.combat, 0);
  EXPECT_EQ(saved.dng_power, 2);
  // The effect was written straight to the item's row, so it can only be here if the rebuild
  // gathered the effects of the gear again.
  EXPECT_THAT(game.pc_effects, ElementsAre("GLOW"));
  EXPECT_TRUE(isAreaSaved(3));
  // Of the three buffs only the prayer with its 20 is left. The haste of the character and that of
  // the monster are both gone.
  ASSERT_EQ(allBuffs().size(), 1);
  EXPECT_EQ(allBuffs()[0].duration, 20);
}

TEST_F(ResumeTest, ALevelWhoseBuildingNeverFinishedIsBuiltAnew) {
  descend(4);
  // Puts the mark of an unfinished level back on a complete one, as if the game had been killed
  // while building it.
  run([] { markAreaBuilding(4); });
  relaunchToAnnouncement();
  EXPECT_TRUE(showsText("Creating Dungeon Level"));
  settle();

  EXPECT_TRUE(isPlaying());
  EXPECT_EQ(game.current_area, 4);
  EXPECT_EQ(game.adventurer, (Pos{25, 25}));
  EXPECT_TRUE(isSeen(game.adventurer));
  EXPECT_FALSE(game.qv2_action);
  EXPECT_NE(areaInfo(4).floor, areaInfo(4).wall);

  // The second relaunch must load this map unchanged, which shows that the new level was saved and
  // its mark taken away.
  const MapGrid repaired = game.DungeonMap;
  killAndRelaunch();
  EXPECT_EQ(game.DungeonMap, repaired);
}

TEST_F(ResumeTest, ALostHamletIsThereAgainWhenTheCharacterComesHome) {
  descend(2);
  changeSave("DELETE FROM area_data WHERE level=0");
  killAndRelaunch();
  // The loss goes unnoticed on level 2, so the hamlet has to be made again on the way home.
  EXPECT_EQ(game.current_area, 2);

  run(PCWinTeleportToTown);
  settle();
  EXPECT_TRUE(isAreaSaved(kStartArea));
  EXPECT_TRUE(movableXY(game.adventurer));
}

// Depth 0 leaves the character in the hamlet, where the win has to be settled although there is no
// journey home.
TEST_F(ResumeTest, AWinnerWakesInTheHamletWhereverTheGameWasKilled) {
  for (const int depth : {0, 2}) {
    if (depth > 0) descend(depth);
    run([] { setStat("winning", 1); });
    killAndRelaunch();
    EXPECT_TRUE(isPlaying()) << depth;
    EXPECT_EQ(game.current_area, kStartArea);
    EXPECT_EQ(game.adventurer, kStartCell);
    EXPECT_EQ(getStat("winning"), 0);
    EXPECT_EQ(mapFaults(), std::vector<std::string>{}) << depth;
  }
}

TEST_F(ResumeTest, ACellOffAnySideOfTheGridIsReplaced) {
  const auto resumeOn = [&](Pos cell) {
    changeSave(
        fmt::format("UPDATE character SET adventurer_x={}, adventurer_y={}", cell.x, cell.y));
    killAndRelaunch();
    // The cell is held twice, and a replaced one must reach the combat record too.
    EXPECT_EQ(combatant(kPlayer).pos, game.adventurer);
    return game.adventurer;
  };
  // Each cell leaves the grid by a different side. Cells count from 1, so 0 is already outside.
  for (const Pos cell : {Pos{30, 12}, Pos{5, 16}, Pos{0, 5}, Pos{5, -1}}) {
    EXPECT_EQ(resumeOn(cell), (Pos{9, 11}));
  }

  descend(2);
  const Pos stairs = getStairsLoc();
  // A dungeon level puts the character on its stairs. Once both stair codes are turned into floor,
  // the fixed cell {20, 20} is the last resort.
  EXPECT_EQ(resumeOn({41, 5}), stairs);
  changeSave("UPDATE area_data SET value=replace(replace(value, 'SD', 'F'), 'TD', 'F')");
  EXPECT_EQ(resumeOn({41, 5}), (Pos{20, 20}));
}

TEST_F(ResumeTest, ASuspendSavesTheFogUnlessTheMapIsBeingLeft) {
  descend(1);
  const Pos corner{1, 1};
  run([&] { markSeen(corner); });
  suspend();
  EXPECT_THAT(takeTraces(), Contains("Save State"));
  killAndRelaunch();
  EXPECT_TRUE(isSeen(corner));

  // While the level is still loading, the fog in memory is not its fog.
  relaunchToAnnouncement();
  suspend();
  killAndRelaunch();
  EXPECT_TRUE(isSeen(corner));
  EXPECT_FALSE(isSeen({1, 40}));
}

// The suspend writes the queued column alone: both were saved by the callback that saw them.
TEST_F(ResumeTest, AnAndroidSuspendSavesOnlyTheQueuedFog) {
  profile = DeviceProfile::Android;
  killAndRelaunch();
  descend(1);
  const Pos queued{1, 1};
  const Pos unqueued{40, 1};
  run([&] {
    markSeen(queued);
    markSeen(unqueued);
    // Queues the first column by hand, so that the trace can tell it from the other one.
    db().exec("INSERT INTO new_fog VALUES (?)", queued.x);
  });
  // Empties the traces so far, so that the next check sees only those of the suspend.
  takeTraces();
  suspend();
  EXPECT_THAT(takeTraces(), AllOf(Contains("saving 1"), Not(Contains("saving 40"))));
  killAndRelaunch();
  EXPECT_TRUE(isSeen(queued));
  EXPECT_TRUE(isSeen(unqueued));
}

class DamagedSaveTest : public ResumeTest, public testing::WithParamInterface<std::string> {};

// Runs once for each kind of damage. Either outcome is accepted, but the game must go on reacting,
// and the scores and settings, which do not belong to the character, must survive.
TEST_P(DamagedSaveTest, LeadsToPlayOrTheMenuAndKeepsScoresAndSettings) {
  descend(2);
  run([] {
    addToScores({.name = "Elder", .score = 77});
    setSetting("sound", 0);
  });
  changeSave(GetParam());
  killAndRelaunch();

  EXPECT_TRUE(isPlaying() || showsText("New Adventure"));
  // The empty id stands for a button that nothing answers to. The sheet comes last, as it is modal
  // and would end the walk.
  for (const char* id : {"up", "left", "down", "right", "", "character"}) {
    if (!isPlaying()) break;
    run([id] { processButton(id); });
    EXPECT_TRUE(settle());
  }
  // Building another level writes to many of the tables, so a table that was not repaired would
  // show up here.
  if (isVisiting()) descend(1);
  ASSERT_EQ(fatalError(), "");
  EXPECT_FALSE(game.dng_sound_on);
  EXPECT_EQ(getSQLCount("dng_scores", "name='Elder'"), 1);
  // A lost race or look is drawn as a placeholder, but no statement may fail.
  EXPECT_THAT(takeProblems(), testing::Each(testing::StartsWith("missing file: graphics/")));
}

// The statements cover missing rows, values of the wrong type or far out of range, and map text
// with malformed cells and bytes that are not valid text.
std::vector<std::string> kindsOfDamage() {
  std::vector<std::string> damage = {
      "DELETE FROM character",
      "DELETE FROM stats",
      "DELETE FROM area_data WHERE level=2",
      "UPDATE character SET adventurer_x='x', adventurer_y=NULL, combat=-3, dng_power=1e30",
      "UPDATE character SET current_area=-5",
      "UPDATE character SET current_area=1",
      "UPDATE area_info SET x=2000000000, y=-1",
      "UPDATE area_data SET value='-,--,F-x,,W-9-9-9,GT_,' || x'ff00'",
      "UPDATE dng_fog SET value=7.5, row=-row",
      "UPDATE stats SET value='many', mod=NULL",
      "UPDATE dng_mobs SET x=-4, y='far', chp=NULL",
      "UPDATE dng_settings SET value=1e300 WHERE name='tries'",
      "UPDATE sqlite_sequence SET seq=1e30",
  };
  // A dropped table is harsher than an emptied one: every statement that names it fails until the
  // table is made again.
  for (const char* table : {"character", "stats", "area_data", "area_info", "dng_fog", "dng_mobs",
                            "items", "character_slots", "qv2_classes", "combat_buffs",
                            "combat_mobs", "item_effects", "inventory", "identified_items"}) {
    damage.push_back(fmt::format("DROP TABLE {}", table));
  }
  return damage;
}

INSTANTIATE_TEST_SUITE_P(Any, DamagedSaveTest, testing::ValuesIn(kindsOfDamage()));

}  // namespace
}  // namespace hollowmere
