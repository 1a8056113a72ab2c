#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "explore/position.h"
#include "explore/turns.h"
#include "screen/layers.h"
#include "shell/helpers/random.h"
#include "shell/launch/level_loading.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "support/game_host.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

constexpr AreaId kDepth = 20;
constexpr int kStepsPerLevel = 300;

void enterFreshLevel(GameHost& host) {
  host.run([] { qv2_createNewDungeonLevel(kDepth - game.current_area, /*trap=*/true); });
  host.settle();
}

// Undoes whatever a step has started. Only the monsters that noticed the player leave the level.
void keepWalking(GameHost& host) {
  host.settle();
  while (host.answerAlert("NO")) continue;
  host.run([] {
    setStat("c_hp", 999);
    game.dng_in_chest = false;
    dismissModal();
    if (game.combat == 0) return;
    for (const CombatantId mob : monstersInCombat()) deletePlacedMob(mob);
    endCombat();
    getDngLevelMobs();
  });
}

// Straight on where possible, which uncovers much of a level.
Direction nextHeading(Direction heading) {
  using enum Direction;
  constexpr Direction kTurns[] = {Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight};
  const auto isOpen = [](Pos cell) { return movableXY(cell) || mapXY(cell) == "D"; };
  while (!isOpen(move_to_xy(heading))) heading = pickOne(kTurns);
  return heading;
}

// The aim is 0.3 ms at the median and 2 ms at the 99th percentile.
void StepWithRoundAndCommit(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  GameHost host;
  host.startNewGame();
  std::vector<double> times;
  int moves = 0;
  std::size_t monsters = 0;
  Direction heading = Direction::Up;
  for ([[maybe_unused]] auto step : state) {
    if (times.size() % kStepsPerLevel == 0) enterFreshLevel(host);
    heading = nextHeading(heading);
    const Pos from = game.adventurer;
    const Clock::time_point start = Clock::now();
    host.run([heading] { moveAdventurer(heading); });
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    state.SetIterationTime(times.back());
    moves += game.adventurer == from ? 0 : 1;
    monsters += game.lvl_mobs_index.size();
    keepWalking(host);
  }
  using benchmark::Counter;
  state.counters["moved"] = Counter(moves, Counter::kAvgIterations);
  state.counters["monsters"] = Counter(static_cast<double>(monsters), Counter::kAvgIterations);
  std::ranges::sort(times);
  state.counters["median_ms"] = 1000 * times[times.size() / 2];
  state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
}
BENCHMARK(StepWithRoundAndCommit)->UseManualTime()->Iterations(6000)->Unit(benchmark::kMillisecond);

// The aim is 5 ms.
void LoadAndDrawLevel(benchmark::State& state) {
  GameHost host;
  host.startNewGame();
  enterFreshLevel(host);
  for ([[maybe_unused]] auto load : state) host.run(finishLoadingLevel);
}
BENCHMARK(LoadAndDrawLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
