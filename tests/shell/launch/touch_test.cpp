/*
 * Checks how a touch finds its button and what the button then does. Hit boxes with the ids of
 * steps replace the real ones, so the cell the character moves to tells which box was chosen. Bare
 * grass keeps obstacles from spoiling that answer.
 */
#include "shell/launch/touch.h"

#include "screen/abilities/ability_bar.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/grid.h"
#include "world/start_area.h"

namespace hollowmere {
namespace {

using platform::TouchPhase;

// The hamlet is cleared to grass, and each test brings hit boxes whose ids are steps.
class TouchTest : public GameTest {
 protected:
  void SetUp() override {
    startNewGame();
    fillGrid({"G"}, true);
  }

  // The boxes overlap on purpose and are set anew for each touch. The result is the step taken, or
  // zero if nothing answered.
  Pos stepFor(Point at, TouchPhase phase = TouchPhase::Began) {
    const Pos before = game.adventurer;
    game.main_buttons = {{"up", {0, 0, 10, 10}}};
    game.ability_buttons = {{"down", {0, 0, 20, 20}}};
    game.grid_buttons = {{"left", {0, 0, 35, 35}}, {"right", {32, 0, 35, 35}}};
    run([&] { onTouch({phase, at}); });
    settle();
    return game.adventurer - before;
  }
};

// Edges belong to a box: 10 still hits the first list and 11 falls to the second. At 33 both grid
// boxes match and the later wins; 68 is just past its end at 32 + 35 = 67.
TEST_F(TouchTest, TheFirstListAndItsLastBoxWin) {
  EXPECT_EQ(stepFor({10, 10}), (Pos{0, -1}));
  EXPECT_EQ(stepFor({11, 10}), (Pos{0, 1}));
  EXPECT_EQ(stepFor({31, 10}), (Pos{-1, 0}));
  EXPECT_EQ(stepFor({33, 10}), (Pos{1, 0}));
  EXPECT_EQ(stepFor({68, 10}), Pos{});
}

TEST_F(TouchTest, OnlyTheBeginningOfATouchInFreePlayActs) {
  for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled}) {
    EXPECT_EQ(stepFor({5, 5}, phase), Pos{});
  }
  game.modal = true;
  EXPECT_EQ(stepFor({5, 5}), Pos{});
  game.modal = false;
  game.pc_is_dead = true;
  EXPECT_EQ(stepFor({5, 5}), Pos{});
}

TEST_F(TouchTest, ThePotionButtonNeedsAPotion) {
  const Point potionButton{140, 455};
  tap(potionButton);
  EXPECT_EQ(statusLog().back(), "You do not have any health potions.");
  EXPECT_EQ(game.active_ability, "");

  setStat("health_potions", 1);
  tap(potionButton);
  EXPECT_EQ(game.active_ability, kHealthPotionAbility);
}

TEST_F(TouchTest, AnAbilityIdCarriesUpToTwoDigits) {
  // Ids count from one, so ability12 is the skill after these eleven. Reading a single digit would
  // pick quickstrike.
  game.ability_skills.assign(11, "quickstrike");
  game.ability_skills.emplace_back("magicdart");
  run([] { processButton("ability12"); });
  EXPECT_EQ(game.active_ability, "magicdart");
}

}  // namespace
}  // namespace hollowmere
