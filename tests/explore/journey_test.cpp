// Walks through generated levels by taps alone. Only the monsters are taken out of the way.

#include <deque>
#include <map>
#include <optional>
#include <tuple>

#include "combat/fight/clock.h"
#include "explore/explore_fixture.h"
#include "screen/play/toggles.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// By the pad or by map taps, with small cells or large, in Action Mode or not.
using Style = std::tuple<bool, bool, bool>;

class JourneyTest : public ExploreTest, public testing::WithParamInterface<Style> {
 protected:
  // The first step of a shortest way to a cell whose code begins so.
  static std::optional<Direction> wayTo(std::string_view code) {
    std::map<std::pair<int, int>, bool> reached;
    std::deque<std::pair<Pos, Direction>> open{{game.adventurer, Direction::Rest}};
    for (; !open.empty(); open.pop_front()) {
      const auto [cell, firstStep] = open.front();
      if (mapXY(cell).starts_with(code)) return firstStep;
      for (const Pos step :
           {Pos{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        const Pos next = cell + step;
        if (!movableXY(next) && mapXY(next) != "D") continue;
        if (std::exchange(reached[{next.x, next.y}], true)) continue;
        open.emplace_back(next, firstStep == Direction::Rest ? directionOfStep(step) : firstStep);
      }
    }
    return std::nullopt;
  }

  static void removeMonsters() {
    if (game.lvl_mobs_index.empty()) return;
    if (game.combat > 0) endCombat();
    deleteDungeonMobs();
    getDngLevelMobs();
  }

  // Walks to such a cell and takes it, unless a chute comes first.
  void leaveBy(std::string_view code) {
    const AreaId area = game.current_area;
    for (int taps = 0; taps < 500 && game.current_area == area; ++taps) {
      removeMonsters();
      setStat("c_hp", 999);
      const std::optional<Direction> step = wayTo(code);
      ASSERT_TRUE(step) << "no way to " << code << " at depth " << area;
      if (std::get<0>(GetParam())) {
        *step == Direction::Rest ? rest() : tapPad(*step);
      } else {
        tapCell(move_to_xy(*step));
      }
      wait(400);
      if (game.dng_in_chest) tapButton("modal_done_chest");
      while (answerAlert(mapXY(game.adventurer).starts_with(code) ? "YES" : "NO")) wait(400);
    }
    ASSERT_NE(game.current_area, area);
  }
};

TEST_P(JourneyTest, FromTheHamletDownAndBack) {
  const auto [byPad, smallCells, actionMode] = GetParam();
  profile = DeviceProfile::IPad;
  seed = 1 + byPad + 2 * smallCells + 4 * actionMode;
  startNewGame({.actionMode = actionMode});
  if (smallCells) zoomSwitch();
  wait(400);

  Pos entrance;
  for (const Pos cell : allCells()) {
    if (mapXY(cell) == "qv2_entrance") entrance = cell;
  }
  ASSERT_NO_FATAL_FAILURE(leaveBy("qv2_entrance"));
  while (game.current_area < 4) ASSERT_NO_FATAL_FAILURE(leaveBy("SD"));
  while (game.current_area > kStartArea) {
    // Where the stairs up are blocked, the way back begins one level further down.
    ASSERT_NO_FATAL_FAILURE(leaveBy(wayTo("SU") ? "SU" : "SD"));
    ASSERT_LT(game.current_area, 20);
  }
  EXPECT_EQ(game.adventurer, entrance);
  EXPECT_FALSE(game.modal);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, JourneyTest,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace hollowmere
