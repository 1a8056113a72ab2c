/*
 * Pins down the small helpers for text, dice, database queries and widgets. The text and dice
 * tests call plain functions, while the others need a launched game for its database or its
 * screen. Widgets are judged by what was drawn last, so the order of drawing matters in those
 * tests.
 */
#include "shell/helpers/random.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

// A piece is trimmed when a separator ends it. The last piece keeps its spaces, as " b " does, and
// is dropped only if empty.
TEST(Text, ExplodeTrimsInnerPiecesAndDropsAnEmptyLastOne) {
  EXPECT_THAT(explode(" a ,, b ", ','), ElementsAre("a", "", " b "));
  EXPECT_THAT(explode("3,", ','), ElementsAre("3"));
  EXPECT_THAT(explode("", ','), ElementsAre());
  EXPECT_THAT(explode("a  b", ' '), ElementsAre("a", "", "b"));
}

// Zero is free to mean "not found" in strpos, since the first character has position 1.
TEST(Text, PositionsCountFromOneAndStopAtTheEnd) {
  EXPECT_EQ(substr("SD2", 3, 1), "2");
  EXPECT_EQ(substr("abc", 5), "");
  EXPECT_EQ(left("ab", 5), "ab");
  EXPECT_EQ(strpos("FIRE-10", "-"), 5);
  EXPECT_EQ(strpos("FIRE", "-"), 0);
  EXPECT_EQ(proper("wOLF"), "Wolf");
}

TEST(Dice, GiveEverySideAndNoOther) {
  // A fixed seed makes the 200 rolls the same in every run, so a side cannot be missing by chance.
  seedRandom(7);
  std::set<int> seen;
  for (int roll = 0; roll < 200; ++roll) seen.insert(Random(4));
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
}

using Queries = GameTest;

// The quote in the bound name needs no escaping. The second row holds the text '12' and the first
// the number 1, so the result also shows that the text is not turned into a number. No match gives
// an empty text.
TEST_F(Queries, TheNewestMatchingRowCountsAndKeepsItsKind) {
  launch();
  recreateTable("pairs", "name, value");
  db().exec("INSERT INTO pairs VALUES (?, 1), (?, '12')", "it's", "it's");
  EXPECT_EQ(getSQLCount("pairs", "name = ?", "it's"), 2);
  EXPECT_EQ(getSQLValue("value", "pairs", "name = ?", "it's"), Value("12"));
  EXPECT_EQ(getSQLValue("value", "pairs", "name = ?", "other"), Value(""));
}

// No time passes after the launch, so the screen holds only what a test puts there.
class Widgets : public GameTest {
 protected:
  void SetUp() override { launch(); }
  std::string face() const { return images().back().name; }
};

TEST_F(Widgets, AMissingImageIsTracedAndDrawnAsThePlaceholder) {
  drawImage("graphics/nowhere.png", {10, 20, 32, 15});
  EXPECT_EQ(face(), "graphics/noitem.png");
  // With a height of 15, a top of 19.5 puts the centre on the whole number 27 instead of 27.5.
  EXPECT_EQ(images().back().box, Box(10, 19.5, 32, 15));
  EXPECT_THAT(takeTraces(), ElementsAre("Couldn't find graphics/nowhere.png"));
  EXPECT_THAT(takeProblems(), ElementsAre("missing file: graphics/nowhere.png"));
}

TEST_F(Widgets, ALabelHangsFromTheTopOfItsBoundsAndKeepsItsAlignment) {
  // x is the anchor of the alignment: the left edge 10, the middle 10 + 50, or the right edge 10 +
  // 100. A longer text must not move it.
  for (const auto& [align, x] :
       {std::pair{Align::Left, 10}, {Align::Center, 60}, {Align::Right, 110}}) {
    getLabel({10, 20, 100, 300}, 12, align, platform::kWhite, "short").setText("much longer");
    EXPECT_EQ(texts().back().box.x, x);
    EXPECT_EQ(texts().back().box.y, 20);
  }
}

// The button is given by its centre and covers x 70 to 130, so 140 is off it and 120 on it again.
// The four touches together call the handler once.
TEST_F(Widgets, AButtonShowsItsPressedFaceOnlyUnderTheFinger) {
  using enum platform::TouchPhase;
  int events = 0;
  getButton("b", {100, 100}, 60, 40, [&](const ButtonEvent&) { ++events; },
            {.pressedImage = "logo.png"});
  EXPECT_EQ(buttons().back().box, Box(70, 80, 60, 40));
  const std::tuple<platform::TouchPhase, int, std::string> steps[] = {
      {Began, 100, "button_pressed.png"},
      {Moved, 140, "dark_button.png"},
      {Moved, 120, "button_pressed.png"},
      {Cancelled, 120, "dark_button.png"},
  };
  for (const auto& [phase, x, expected] : steps) {
    touch(phase, {x, 100});
    EXPECT_EQ(face(), expected) << x;
  }
  EXPECT_EQ(events, 1);

  // A button with an image of its own keeps it while pressed.
  getButton("own", {100, 100}, 60, 40, {}, {.image = "logo.png"});
  touch(Began, {100, 100});
  EXPECT_EQ(face(), "logo.png");
}

}  // namespace
}  // namespace hollowmere
