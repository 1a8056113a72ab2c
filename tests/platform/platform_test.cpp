/*
 * Drives the platform layer through a simulated device whose clock, touches and restarts the tests
 * move by hand. It covers timers, tweens, nodes, text, buttons, alerts, the text field, the save
 * database, achievements, leaderboards and the command line. Several tests let their callbacks add
 * to one list and then compare it, so order and repetition count as much as content. The device
 * boots when a test starts and is killed when it ends, while the temporary folder lasts through
 * restarts in between, which lets a test check what a save keeps.
 */
#include <fstream>

#include "platform/game_service.h"
#include "support/game_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A device with no game on it.
class PlatformTest : public testing::Test, public HeadlessHost {
 protected:
  PlatformTest() { restart(); }
  // The kill comes before the members are destroyed, so the device stops while the folder and the
  // list its callbacks write to still exist.
  ~PlatformTest() override { kill(); }

  // May be called while the device is still running. The test of early commits relies on that to
  // lose whatever was not committed.
  void restart() {
    boot({.saveDir = folder.path()}, 0, [this] { save = openSave("data.db"); });
  }
  // The callback keeps its own copy of the text but only a pointer to the fixture, and it adds one
  // entry each time it runs.
  Callback note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }

  hollowmere::TempDir folder;
  Database* save = nullptr;
  std::vector<std::string> heard;
};

TEST_F(PlatformTest, TimersRunWhenDueAndTiesInTheOrderStarted) {
  after(30, note("late"));
  after(10, note("first"));
  repeat(10, 2, note("counted"));
  // The single timer and the first run of the repeat are both due at 10 and keep their starting
  // order. The second repeat comes at 20, and at 29 the timer of 30 is still one short.
  wait(29);
  EXPECT_THAT(heard, ElementsAre("first", "counted", "counted"));
  EXPECT_TRUE(settle());
  EXPECT_EQ(heard.back(), "late");
}

TEST_F(PlatformTest, ATweenOutlivesItsObjectAndSparesTheNextOne) {
  const Node old = newGroup();
  tween(old, {.delay = 10, .time = 100, .x = 50, .onComplete = note("done")});
  wait(60);
  // The delay uses 10 of the 60, and the remaining 50 are half of the tween's 100, so x is halfway
  // to 50.
  EXPECT_EQ(old.position().x, 25);
  old.remove();
  // The new group may take over the place of the removed one. Neither the tween still running nor
  // the second remove through the old handle may reach it.
  const Node next = newGroup();
  settle();
  old.remove();
  EXPECT_TRUE(next.exists());
  EXPECT_EQ(next.position().x, 0);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(PlatformTest, RemovingAGroupMakesTheHandlesOfItsContentsStale) {
  const Node group = newGroup();
  const Node label = group.insert(newGroup()).insert(newText("old", {10, 10}, {}));
  group.remove();
  // Gives the freed places a chance to be taken again. The calls through the stale handle must
  // then leave all three new texts as they are.
  for (int reused = 0; reused < 3; ++reused) newText("new", {10, 10}, {});
  label.setText("changed");
  label.remove();
  group.clear();
  EXPECT_FALSE(label.exists());
  EXPECT_EQ(screenText(), "new new new");
}

TEST_F(PlatformTest, WrappedTextBreaksAtBlanksNewlinesAndBetweenCharacters) {
  // The expected breaks fit a limit of 7 counted in bytes: "abcdef" takes 6 and ë two more, so the
  // line ends before ë and does not split it.
  newWrappedText("one two three\n\nabcdefëgh", {10, 100}, 7, {.size = 10});
  const auto line = [](const std::string& text, double top) {
    return testing::FieldsAre(text, testing::Field(&Box::y, testing::DoubleEq(top)), kWhite);
  };
  // Lines lie 13 apart. The empty line has no entry but keeps its room, so the top goes from 119.5
  // to 145.5.
  EXPECT_THAT(texts(), ElementsAre(line("one two", 106.5), line("three", 119.5),
                                   line("abcdef", 145.5), line("ëgh", 158.5)));
}

TEST_F(PlatformTest, ATouchGoesToTheTopmostVisibleButtonEvenIfThatRemovesItself) {
  // Declared ahead of the handlers, which refer to it and run only at the tap, when it already
  // names the second button.
  Node top;
  const auto addButton = [&](const std::string& id) {
    return newButton({.id = id, .box = {0, 0, 50, 50}, .handler = [&](const ButtonEvent& event) {
                        heard.push_back(event.id);
                        top.remove();
                      }});
  };
  addButton("under");
  top = addButton("top");
  addButton("hidden").setAlpha(0);
  tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("top"));
}

TEST_F(PlatformTest, AButtonHoldsItsTouchAndReleasesOnlyInside) {
  setTouchListener([this](const TouchEvent&) { heard.emplace_back("stage"); });
  newButton({.id = "b", .box = {0, 0, 50, 50}, .handler = [this](const ButtonEvent& event) {
               heard.emplace_back(event.phase == ButtonPhase::Press ? "press" : "release");
             }});
  touch(TouchPhase::Began, {10, 10});
  // The button has held this touch since it began, so an end outside is neither a release nor news
  // for the stage.
  touch(TouchPhase::Ended, {90, 90});
  tap({10, 10});
  touch(TouchPhase::Began, {90, 90});
  EXPECT_THAT(heard, ElementsAre("press", "press", "release", "stage"));
}

TEST_F(PlatformTest, ASuspendCancelsTheTouchAndHoldsTheTimers) {
  newButton({.id = "b", .box = {0, 0, 50, 50}, .handler = [this](const ButtonEvent& event) {
               if (event.phase == ButtonPhase::Release) heard.emplace_back("release");
             }});
  after(10, note("timer"));
  touch(TouchPhase::Began, {10, 10});
  suspend();
  // None of this time counts for the timer. After the resume a wait of 9 still leaves it one short
  // of its 10.
  wait(100);
  resume();
  // The suspend already ended this touch, so the button must not take it for a release.
  touch(TouchPhase::Ended, {10, 10});
  wait(9);
  EXPECT_TRUE(heard.empty());
  wait(1);
  EXPECT_THAT(heard, ElementsAre("timer"));
}

TEST_F(PlatformTest, AlertsQueueAndTakeOnlyTheTouchesThatLandOnThem) {
  setTouchListener([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) heard.emplace_back("stage");
  });
  // It lies under the alerts' buttons and reaches below them.
  newButton({.id = "b", .box = {0, 280, 320, 100}, .handler = [this](const ButtonEvent& event) {
               if (event.phase == ButtonPhase::Release) heard.emplace_back("b");
             }});
  const auto answered = [this](int button) { heard.push_back(std::to_string(button)); };
  // Begun before the first alert opens, this touch still belongs to the button below, whose
  // release is the first "b" heard.
  touch(TouchPhase::Began, {160, 350});
  showAlert({"One", "?", {"NO", "YES"}, answered});
  showAlert({"Two", "?", {"NO", "YES"}, answered});
  touch(TouchPhase::Ended, {160, 350});
  tap({160, 250});  // On the question's message, which keeps the tap.
  tap({160, 30});
  tap({160, 350});
  // Answers are numbered from 1, so YES reports 2 and NO reports 1. Both points also lie inside
  // the box of b, yet the alert takes them. The second alert shows once the first is answered.
  tap({280, 290});
  EXPECT_TRUE(showsText("Two"));
  tap({40, 290});
  EXPECT_THAT(heard, ElementsAre("b", "stage", "b", "2", "1"));
  EXPECT_FALSE(isAlertOpen());
}

TEST_F(PlatformTest, TheTextFieldErasesWholeCharacters) {
  std::vector<InputPhase> phases;
  showTextField({0, 0, 200, 30}, "Zo", 10, [&](InputPhase phase) { phases.push_back(phase); });
  tap({20, 20});
  typeText("ë€");
  // The character € takes three bytes in UTF-8 and ë takes two. Removing a single byte would leave
  // a broken character behind.
  pressBackspace();
  pressReturn();
  setKeyboardFocus(false);
  EXPECT_EQ(textFieldText(), "Zoë");
  EXPECT_THAT(phases, ElementsAre(InputPhase::Began, InputPhase::Submitted, InputPhase::Ended));
}

TEST_F(PlatformTest, AKillKeepsWholeCallbacksAndEarlyCommitsOnly) {
  // A finished callback is kept, so the table survives the restart. Of the two inserts outside it,
  // only the one followed by commitEarly does.
  run([&] { save->exec("CREATE TABLE t (v)"); });
  save->exec("INSERT INTO t VALUES (?)", "early");
  commitEarly();
  save->exec("INSERT INTO t VALUES (?)", "half done");
  restart();
  EXPECT_EQ(save->value("SELECT group_concat(v) FROM t").toText(), "early");
}

TEST_F(PlatformTest, AFailedStatementIsCountedButAFullDiskEndsTheApplication) {
  run([&] {
    save->exec("CREATE TABLE t (v)");
    save->exec("DELETE FROM nowhere");
  });
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("nowhere")));
  EXPECT_TRUE(isRunning());
  run([&] {
    // Makes the database run full without filling a disk. With SQLite's default pages of 4096
    // bytes, 4 pages hold 16384 bytes, far less than the blob. The row inserted just before
    // belongs to the same callback and is lost with it.
    save->exec("PRAGMA max_page_count = 4");
    save->exec("INSERT INTO t VALUES (1)");
    save->exec("INSERT INTO t VALUES (zeroblob(100000))");
  });
  EXPECT_THAT(fatalError(), HasSubstr("full"));
  restart();
  EXPECT_EQ(save->value("SELECT count(*) FROM t").toInt(), 0);
}

TEST_F(PlatformTest, TheLogIsCheckpointedInPausesAndStaysBoundedWithoutThem) {
  constexpr std::uintmax_t kMegabyte = 1 << 20;
  const auto writeMegabytes = [this](int count) {
    while (count-- > 0) run([this] { save->exec("INSERT INTO t VALUES (zeroblob(1 << 20))"); });
  };
  const auto sizeOf = [this](const char* name) { return file_size(folder.path() / name); };
  run([this] { save->exec("CREATE TABLE t (v)"); });
  writeMegabytes(6);
  // With a timer due this soon the device is not really pausing, so the six megabytes must stay in
  // the log. Once it has run, the longer wait moves them to data.db.
  after(5, note("near"));
  rest();
  EXPECT_LT(sizeOf("data.db"), kMegabyte);
  wait(100);
  EXPECT_GT(sizeOf("data.db"), 6 * kMegabyte);
  // Without a pause in between, these 25 megabytes would push the log past the 18 allowed if it
  // were emptied in pauses only.
  writeMegabytes(25);
  EXPECT_LT(sizeOf("data.db-wal"), 18 * kMegabyte);
}

TEST_F(PlatformTest, RefusesASaveThatCannotBeOpened) {
  kill();
  // The file made by the first boot has to go before a directory can take its name, which then
  // makes opening fail.
  std::filesystem::remove(folder.path() / "data.db");
  std::filesystem::create_directory(folder.path() / "data.db");
  restart();
  EXPECT_THAT(fatalError(), HasSubstr("unable to open"));
}

TEST_F(PlatformTest, RefusesMissingContentAndASaveThatIsNoDatabase) {
  run([] { openShippedDatabase("resources.db"); });
  EXPECT_THAT(fatalError(), HasSubstr("missing"));
  kill();
  // The temporary stream closes at the end of this statement, so all 2000 bytes are in the file
  // before the restart. The size is compared afterwards to show that a refused file is left alone.
  std::ofstream(folder.path() / "data.db") << std::string(2000, 'x');
  restart();
  EXPECT_THAT(fatalError(), HasSubstr("not a database"));
  EXPECT_EQ(file_size(folder.path() / "data.db"), 2000);
}

TEST_F(PlatformTest, AnAchievementIsKeptAndItsBannerShownOnce) {
  run([] { unlockAchievement("a_first"); });
  // Both halves wait equally long. Otherwise the missing banner after the restart could just be
  // one that had not appeared yet.
  wait(500);
  EXPECT_TRUE(showsText("a_first"));
  restart();
  run([] { unlockAchievement("a_first"); });
  wait(500);
  EXPECT_FALSE(showsText("a_first"));
}

TEST_F(PlatformTest, TheLeaderboardListsKeptScoresBestFirstAndCoversTheGame) {
  for (const int score : {90, 1200}) run([score] { submitScore("Best", score); });
  restart();
  setTouchListener([this](const TouchEvent&) { heard.emplace_back("stage"); });
  run(showLeaderboards);
  EXPECT_THAT(screenText(), HasSubstr("1. 1200 2. 90"));
  // Lands beside the list. The view covers the whole game, so the stage must hear neither this tap
  // nor the one that closes the view.
  tap({5, 5});
  tapButton("service_done");
  EXPECT_FALSE(isServiceViewOpen());
  EXPECT_THAT(heard, ElementsAre());
}

TEST(CommandLine, TakesItsOptionsAndNamesWhatIsWrong) {
  const auto parse = [](std::vector<std::string_view> words) { return parseCommandLine(words); };
  const CommandLine line = parse({"--device", "ipad", "--save-dir", "here"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.profile, DeviceProfile::IPad);
  EXPECT_EQ(line.options.saveDir, "here");
  EXPECT_THAT(parse({"--device", "watch"}).error, HasSubstr("watch"));
  EXPECT_THAT(parse({"--save-dir"}).error, HasSubstr("needs a value"));
}

}  // namespace
}  // namespace platform
