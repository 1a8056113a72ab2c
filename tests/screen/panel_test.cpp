/*
 * Checks the panel around the dungeon view: the message log, the movement pad, the health bar, the
 * target's defences, the menu and the expanded map. Most tests start in the arena, change the
 * state and read the texts inside a box of the screen, so they depend on the layout as well as on
 * the wording. The breaking of lines, on which the log rests, is tested first and without a
 * screen.
 */
#include "screen/play/panel.h"

#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "screen/play/log_view.h"
#include "screen/play/vitals.h"
#include "screen/screen_test.h"
#include "shell/store/derived_stats.h"
#include "shell/store/settings.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

using PanelTest = ScreenTest;

TEST(LineBreaking, KeepsWholeWordsUnderTheLimitAndLosesNone) {
  // The limit itself is excluded: "abcd efgh" has 9 characters and fits, while "abcd efghi" has 10
  // and breaks. Runs of blanks shrink to one. A first word that is too long leaves the line empty
  // and the rest unchanged, so a caller that loops until the rest is empty would not get ahead.
  const struct {
    std::string text;
    std::string first;
    std::string rest;
  } cases[] = {
      {"abcd efgh", "abcd efgh", ""},
      {"abcd efghi j", "abcd", "efghi j"},
      {"a   b  c toolongword d", "a b c", "toolongword d"},
      {"toolongword a", "", "toolongword a"},
      {"", "", ""},
  };
  for (const auto& one : cases) {
    const BrokenLine broken = ChopWords(one.text, 10);
    EXPECT_EQ(broken.first, one.first) << one.text;
    EXPECT_EQ(broken.rest, one.rest) << one.text;
  }
}

// A message that reaches the last row shows there as far as its first line goes, until a newer one
// pushes it out.
TEST_F(PanelTest, LogShowsTheNewestFirstAndCutsWhatOverflowsSixLines) {
  startInArena();
  const std::string tower = "An old tower hints at danger.  You decide to wait.";
  // Listed from oldest to newest. The tower message takes two lines, so four messages fill five
  // rows, the older tower message gets only its first line into the sixth, and "Too old." finds no
  // room.
  for (const std::string& text : Texts{"Too old.", tower, "Third.", tower, "Second.", "Newest."}) {
    status(text);
  }
  const std::string head = "An old tower hints at danger. You";
  EXPECT_EQ(textsIn({0, 360, 10, 70}),
            (Texts{"Newest.", "Second.", head, "decide to wait.", "Third.", head}));

  status("Sixth.");
  EXPECT_EQ(textsIn({0, 360, 10, 70}),
            (Texts{"Sixth.", "Newest.", "Second.", head, "decide to wait.", "Third."}));
}

TEST_F(PanelTest, PadStepsInEveryDirectionAndItsCentreDoesNothing) {
  startInArena();
  for (const Pos step :
       {Pos{-1, 0}, Pos{1, 0}, Pos{0, 0}, Pos{0, -1}, Pos{0, 1}, Pos{-1, -1}, Pos{1, 1}}) {
    const Pos before = game.adventurer;
    // The centre of the pad is at (261, 412) and its arms are 35 away, so a step of (0, 0) taps
    // the centre and must leave the character in place.
    tap({261 + 35 * step.x, 412 + 35 * step.y});
    settle();
    EXPECT_EQ(game.adventurer, before + step) << step.x << "," << step.y;
  }
}

TEST_F(PanelTest, AnEmptyBarShowsNoNumbers) {
  startInArena();
  const Box healthBar{100, 8, 100, 10};
  setStat("c_hp", 1);
  refreshCharacterStats();
  EXPECT_EQ(textsIn(healthBar), Texts{fmt::format("1 / {}", getHP())});
  setStat("c_hp", 0);
  refreshCharacterStats();
  EXPECT_EQ(textsIn(healthBar), Texts{});
}

TEST_F(PanelTest, TargetPanelHidesAnUnhurtLurkerAndShowsOnlyReadyDefences) {
  defineMonster("lurker",
                "mob_effect = 'NOTARGET', parry_delay = 10, dodge_delay = 10, resist_delay = 10");
  startInArena();
  const CombatantId mob = place("lurker", {1, 0});
  inCombatCheck(mob);
  game.pc_last_target = mob;
  // Dodge becomes ready one tick after the present, so its letter is missing while parry and
  // resist show theirs.
  setDefenseReadyAt(game.combat + 1, Defense::Dodge, mob);
  const Box letters{0, 345, 40, 10};

  refreshMobStatus();
  EXPECT_EQ(textsIn(letters), Texts{});
  // The wound gives the lurker away. Until then NOTARGET keeps the panel empty even though it is
  // the last target.
  setMobHealth(mob, 1);
  refreshMobStatus();
  EXPECT_EQ(textsIn(letters), (Texts{"P", "R"}));
  refreshCharacterStats();
  EXPECT_EQ(textsIn(letters), Texts{});
}

TEST_F(PanelTest, MenuOffersAchievementsExceptOnAndroid) {
  startInArena();
  chooseFromMenu("achievements");
  EXPECT_TRUE(isServiceViewOpen());
  EXPECT_FALSE(game.modal);

  profile = DeviceProfile::Android;
  // The device profile is taken up by the relaunch, so changing the variable alone would not be
  // enough.
  killAndRelaunch();
  tap({20, 455});
  settle();
  EXPECT_FALSE(hasButton("achievements"));
  EXPECT_EQ(textsIn({47, 240, 0, 20}), Texts{"Main Menu"});
}

TEST_F(PanelTest, ExpandingTheViewReturnsToPlayWithTapsOnTheSmallerCells) {
  profile = DeviceProfile::IPad;
  startInArena();
  for (const bool expanded : {true, false}) {
    chooseFromMenu("settings");
    ASSERT_TRUE(tapButton("zoom"));
    settle();
    EXPECT_EQ(getSetting("map_expand"), expanded ? 1 : 0);
    EXPECT_EQ(game.adventurer_pos, expanded ? Point(144, 144) : Point(128, 160));
    const Pos before = game.adventurer;
    // Goes left in the first round and right in the second, back to the cell just left, which is
    // known to be free.
    const Pos step{expanded ? -1 : 1, 0};
    tapCell(step);
    EXPECT_EQ(game.adventurer, before + step);
  }
}

}  // namespace
}  // namespace hollowmere
