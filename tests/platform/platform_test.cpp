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
  ~PlatformTest() override { kill(); }

  void restart() {
    boot({.saveDir = folder.path()}, 0, [this] { save = openSave("data.db"); });
  }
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
  wait(29);
  EXPECT_THAT(heard, ElementsAre("first", "counted", "counted"));
  EXPECT_TRUE(settle());
  EXPECT_EQ(heard.back(), "late");
}

TEST_F(PlatformTest, ATweenOutlivesItsObjectAndSparesTheNextOne) {
  const Node old = newGroup();
  tween(old, {.delay = 10, .time = 100, .x = 50, .onComplete = note("done")});
  wait(60);
  EXPECT_EQ(old.position().x, 25);
  old.remove();
  const Node next = newGroup();
  settle();
  old.remove();
  EXPECT_TRUE(next.exists());
  EXPECT_EQ(next.position().x, 0);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(PlatformTest, AButtonHoldsItsTouchAndReleasesOnlyInside) {
  setTouchListener([this](const TouchEvent&) { heard.emplace_back("stage"); });
  newButton({.id = "b", .box = {0, 0, 50, 50}, .handler = [this](const ButtonEvent& event) {
               heard.emplace_back(event.phase == ButtonPhase::Press ? "press" : "release");
             }});
  touch(TouchPhase::Began, {10, 10});
  touch(TouchPhase::Ended, {90, 90});
  tap({10, 10});
  touch(TouchPhase::Began, {90, 90});
  EXPECT_THAT(heard, ElementsAre("press", "press", "release", "stage"));
}

TEST_F(PlatformTest, AlertsQueueAndTakeOnlyTheirOwnTouches) {
  setTouchListener([this](const TouchEvent&) { heard.emplace_back("stage"); });
  const auto answered = [this](int button) { heard.push_back(std::to_string(button)); };
  showAlert({"One", "?", {"NO", "YES"}, answered});
  showAlert({"Two", "?", {"NO", "YES"}, answered});
  tap({160, 250});
  touch(TouchPhase::Began, {160, 400});
  tap({280, 290});
  EXPECT_TRUE(showsText("Two"));
  tap({40, 290});
  EXPECT_THAT(heard, ElementsAre("stage", "2", "1"));
  EXPECT_FALSE(isAlertOpen());
}

TEST_F(PlatformTest, TheTextFieldErasesWholeCharacters) {
  std::vector<InputPhase> phases;
  showTextField({0, 0, 200, 30}, "Zo", [&](InputPhase phase) { phases.push_back(phase); });
  tap({20, 20});
  typeText("ë€");
  pressBackspace();
  pressReturn();
  setKeyboardFocus(false);
  EXPECT_EQ(textFieldText(), "Zoë");
  EXPECT_THAT(phases, ElementsAre(InputPhase::Began, InputPhase::Submitted, InputPhase::Ended));
}

TEST_F(PlatformTest, AKillKeepsWholeCallbacksAndEarlyCommitsOnly) {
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
    save->exec("PRAGMA max_page_count = 4");
    save->exec("INSERT INTO t VALUES (1)");
    save->exec("INSERT INTO t VALUES (zeroblob(100000))");
  });
  EXPECT_THAT(fatalError(), HasSubstr("full"));
  restart();
  EXPECT_EQ(save->value("SELECT count(*) FROM t").toInt(), 0);
}

TEST_F(PlatformTest, RefusesMissingContentAndASaveThatIsNoDatabase) {
  run([] { openShippedDatabase("resources.db"); });
  EXPECT_THAT(fatalError(), HasSubstr("missing"));
  kill();
  std::ofstream(folder.path() / "data.db") << std::string(2000, 'x');
  restart();
  EXPECT_THAT(fatalError(), HasSubstr("not a database"));
}

TEST_F(PlatformTest, AnAchievementIsKeptAndItsBannerShownOnce) {
  run([] { unlockAchievement("a_first"); });
  wait(500);
  EXPECT_TRUE(showsText("a_first"));
  restart();
  run([] { unlockAchievement("a_first"); });
  wait(500);
  EXPECT_FALSE(showsText("a_first"));
}

}  // namespace
}  // namespace platform
