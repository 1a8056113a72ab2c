/*
 * Plays the game to its ends, by death and by victory, and checks what stays behind: scores, the
 * fortune handed on, closed screens, raised difficulty and achievements. The tests mostly go
 * through the menus, alerts and buttons of the game, which have to be used in the order the
 * screens open and settle in between. Several tests answer an alert only after the screen beneath
 * it has changed. Stats are read from the running game, while recorded deaths come from the
 * database.
 */
#include "screen/endings/endings.h"

#include "combat/fight/vitals.h"
#include "items/item_record.h"
#include "items/screens/chest_screen.h"
#include "screen/abilities/ability_bar.h"
#include "screen/endings/achievements.h"
#include "screen/endings/scores.h"
#include "screen/screen_test.h"
#include "shell/menus/creation.h"
#include "world/chests.h"

namespace hollowmere {
namespace {

class EndingTest : public ScreenTest {
 protected:
  // Answers only the first question. The second stays open, and the caller's answer to it decides
  // whether the character dies.
  void askTwiceAboutSuicide() {
    chooseFromMenu("suicide");
    ASSERT_TRUE(answerAlert("YES"));
    settle();
  }

  void tapThrough(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view id : buttons) {
      // A button that is not there ends this helper only. The calling test records the failure and
      // carries on.
      ASSERT_TRUE(tapButton(id)) << id;
      settle();
    }
  }

  static void openAChest() {
    const SpecialId chest = getDungeonChest(game.adventurer, {.fill = false});
    AddItemToChest(chest, addWeapon({.name = "Sword"}));
    ShowContainer(chest, false);
  }

  // Meets the final boss in the dungeon and strikes until it is dead.
  void killTheBoss() {
    run([] {
      enterArena();
      const CombatantId boss = place("Tyrant", {1, 0});
      setStat("bigbad", boss);
      // With one point of health left, the first blow that lands is enough, and the large health
      // set below carries the character through any misses.
      findCombatant(boss)->chp = 1;
      setStat("base_hp", 100'000);
      setStat("c_hp", 100'000);
    });
    // The winning screen's button tells that the boss is dead. The bound ends the loop even if no
    // blow ever lands.
    for (int blow = 0; blow < 200 && !hasButton("pc_win"); ++blow) tapCell({1, 0});
  }

  static Texts causesOfDeath() {
    Texts causes;
    for (const Row& row : db().query("SELECT killedby FROM dng_scores")) {
      causes.push_back(row.text("killedby"));
    }
    return causes;
  }
};

TEST_F(EndingTest, DeathEndsTheGameAndLeavesAFortuneToTheNextCharacter) {
  startNewGame();
  setStat("gold", 5000);
  setStat("red gem", 3);
  setStat("score", 77);
  askTwiceAboutSuicide();
  ASSERT_TRUE(answerAlert("NO"));
  EXPECT_FALSE(game.pc_is_dead);

  askTwiceAboutSuicide();
  ASSERT_TRUE(answerAlert("YES"));
  EXPECT_TRUE(isServiceViewOpen());
  tapThrough({"service_done"});
  EXPECT_TRUE(showsText("4900 gold coins and a score of 77 before falling to his own hand."));

  tapThrough({"game_over", "high_scores"});
  EXPECT_EQ(textsIn({0, 180, 320, 0}), (Texts{game.character_name, "77", "Warrior", "0"}));
  tapThrough({"modal_done", "start_dungeon", "after_race", "after_class", "new_dungeon"});
  // The next character receives nine tenths of the 5000 coins held at death and all the gems,
  // while the score starts over.
  EXPECT_EQ(getStat("gold"), 4500);
  EXPECT_EQ(getStat("red gem"), 3);
  EXPECT_EQ(getStat("score"), 0);
  const Pos start = game.adventurer;
  // A step that succeeds shows that nothing left over from the death holds up the new game.
  tapCell({-1, 0});
  EXPECT_NE(game.adventurer, start);
}

TEST_F(EndingTest, DeathClosesAnOpenChestAndIsRecordedOnce) {
  startNewGame();
  // This question stays open while the chest opens and the trap kills, so its YES arrives when the
  // character is already dead. It must not add a second death to the table.
  askTwiceAboutSuicide();
  run([] {
    openAChest();
    setStat("gold", 80);
    game.noncombat_damage = "a dart trap";
    damagePC(1000);
  });
  settle();
  ASSERT_TRUE(answerAlert("YES"));
  EXPECT_FALSE(hasButton("modal_done_chest"));
  EXPECT_FALSE(game.dng_in_chest);
  // Held were 80 coins. As with the 5000 that read 4900 in the test above, 100 come off, and the
  // result stops at 0.
  EXPECT_TRUE(showsText("amassing 0 gold coins"));
  EXPECT_EQ(causesOfDeath(), Texts{"a dart trap"});

  killAndRelaunch();
  EXPECT_TRUE(hasButton("start_dungeon"));
}

TEST_F(EndingTest, ALateSuicideAnswerClosesTheNameScreenWithItsField) {
  startNewGame();
  askTwiceAboutSuicide();
  // Opens the name screen over the waiting question. The text field has to go together with that
  // screen when the death replaces it.
  run([] { zt_nameCharacter(); });
  ASSERT_TRUE(platform::hasTextField());
  ASSERT_TRUE(answerAlert("YES"));
  EXPECT_TRUE(hasButton("game_over"));
  EXPECT_FALSE(platform::hasTextField());
}

TEST_F(EndingTest, ADeadCharacterWinsNothing) {
  startNewGame();
  // Both calls share one callback, so the victory arrives before the screen of the death has
  // settled.
  run([] {
    pcRIP();
    PCWin("Tyrant");
  });
  EXPECT_TRUE(hasButton("game_over"));
  EXPECT_FALSE(hasButton("pc_win"));
  EXPECT_EQ(getStat("difficulty"), 0);
}

TEST_F(EndingTest, VictoryLeavesNoChestOrTargetFrameBehind) {
  defineMonster("guard");
  startInArena();
  place("guard", {1, 0});
  run([] {
    // Puts a target frame on the guard. The assertion after this callback makes sure there is one
    // for the victory to remove.
    activateIdentify();
    openAChest();
  });
  ASSERT_FALSE(game.DungeonPCHighlight.children().empty());
  run([] { PCWin("Tyrant"); });
  EXPECT_FALSE(hasButton("modal_done_chest"));
  EXPECT_FALSE(game.dng_in_chest) << "or no later fight would hand the turn back";
  EXPECT_TRUE(game.DungeonPCHighlight.children().empty());
}

TEST_F(EndingTest, EachVictoryRaisesTheDifficultyAndTheGameGoesOn) {
  defineMonster("Tyrant", "level = 0");
  startNewGame();
  setStat("to_hit", 100);
  for (const int difficulty : {1, 2}) {
    const int scoreBefore = getStat("score");
    killTheBoss();
    ASSERT_TRUE(showsText("put an end to Tyrant,"));
    EXPECT_TRUE(game.modal);
    EXPECT_EQ(getStat("difficulty"), difficulty);
    // Only a lower bound, leaving room for whatever the kill itself adds to the score.
    EXPECT_GE(getStat("score") - scoreBefore, 20000 * difficulty);

    tapThrough({"pc_win"});
    EXPECT_EQ(game.current_area, kStartArea);
    EXPECT_EQ(getStat("winning"), 0);
    const Pos start = game.adventurer;
    tapCell({-1, 0});
    EXPECT_NE(game.adventurer, start);
  }
  // Without a fight the sum is exact: the third victory adds 3 * 20000 to the 5.
  setStat("score", 5);
  run([] { PCWin("Tyrant"); });
  EXPECT_EQ(getStat("score"), 60005);

  game.noncombat_damage = "a pit";
  run([] { damagePC(1'000'000); });
  // The three victories leave no row of their own in the table, so this death stands alone.
  EXPECT_EQ(causesOfDeath(), Texts{"a pit"});
}

TEST_F(EndingTest, HighScoresShowTheTenBestUntilTheyAreCleared) {
  launchAndSettle();
  db().exec("CREATE TABLE dng_scores (name, level, class, xp, gold, score, killedby)");
  // Twelve scores for ten places: 5 and 9 drop out and both 20s stay. Having 100 ahead of 90 rules
  // out an order by text.
  for (const int score : {5, 100, 20, 20, 9, 30, 40, 50, 60, 70, 80, 90}) {
    run([&] { addToScores({.name = "Al", .score = score}); });
    tapThrough({"service_done"});
  }
  const Box scoreColumn{130, 180, 0, 220};
  tapThrough({"high_scores", "clearhighscores"});
  ASSERT_TRUE(answerAlert("NO"));
  EXPECT_EQ(textsIn(scoreColumn),
            (Texts{"100", "90", "80", "70", "60", "50", "40", "30", "20", "20"}));
  tapThrough({"clearhighscores"});
  ASSERT_TRUE(answerAlert("YES"));
  EXPECT_EQ(textsIn(scoreColumn), Texts{});
  tapThrough({"show_leaderboards"});
  EXPECT_TRUE(isServiceViewOpen());
}

TEST_F(EndingTest, ANameSavedBeforeNamesHadALimitIsCutWhereverItShows) {
  // Shown are the first 11 characters, whereas the save and the score table keep the full name.
  // Its quotes of both kinds would upset a statement that had the name pasted in.
  const std::string saved = "Sir \"Quincy\" O'Hara of the Long Name, IV";
  const std::string shown = "Sir \"Quincy";
  startNewGame();
  run([&] {
    game.character_name = saved;
    db().exec("UPDATE character SET name = ?", saved);
  });
  killAndRelaunch();
  ASSERT_EQ(game.character_name, saved);
  tap({60, 455});
  EXPECT_EQ(textsIn({20, 5, 0, 0}), Texts{shown});

  tapThrough({"exit"});
  askTwiceAboutSuicide();
  ASSERT_TRUE(answerAlert("YES"));
  tapThrough({"service_done"});
  EXPECT_TRUE(showsText("Here lies " + shown + ", who gallently"));
  tapThrough({"game_over", "high_scores"});
  EXPECT_EQ(textsIn({10, 180, 0, 0}), Texts{shown});
  EXPECT_EQ(getSQLValue("name", "dng_scores").toText(), saved);
}

TEST_F(EndingTest, ClearingTheScoresAfterLeavingTheirScreenDoesNotReopenIt) {
  launchAndSettle();
  run([] { addToScores({.name = "Al"}); });
  // The last tap leaves the screen while the question whether to clear is still open.
  tapThrough({"service_done", "high_scores", "clearhighscores", "modal_done"});
  ASSERT_TRUE(answerAlert("YES"));
  EXPECT_EQ(getSQLCount("dng_scores"), 0);
  EXPECT_TRUE(hasButton("start_dungeon"));
  EXPECT_FALSE(hasButton("clearhighscores"));
}

TEST_F(EndingTest, KillAchievementsNeedTheExactCountAndAreNotSentOnAndroid) {
  const auto unlocks = [&](int kills) {
    // Drops the traces of earlier steps, so that only those of this call are compared.
    takeTraces();
    run([&] { doKillAchievements(kills); });
    return takeTraces() == Texts{"achievement"};
  };
  launchAndSettle();
  // Being past 50 is not enough. A count that skips the number misses the achievement.
  EXPECT_FALSE(unlocks(51));
  EXPECT_TRUE(unlocks(50));
  wait(500);
  EXPECT_TRUE(showsText("Slay 50 Monsters"));

  profile = DeviceProfile::Android;
  killAndRelaunch();
  EXPECT_FALSE(unlocks(100));
}

}  // namespace
}  // namespace hollowmere
