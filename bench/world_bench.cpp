/*
 * Times the making of a level at three depths, and notes the mean and the slowest run of each for
 * the table of figures.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "figures.h"
#include "shell/store/map_rows.h"
#include "support/game_host.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

// Generating, populating and saving one level, with its commit. The modes take turns.
void NewLevel(benchmark::State& state) {
  GameHost host;
  host.startNewGame();
  const auto depth = static_cast<AreaId>(state.range(0));
  const platform::Callback makeLevel = [depth, levels = 0]() mutable {
    createRandomLevel(depth, static_cast<LevelMode>(levels++ % 3));
    SaveDungeonLevel();
  };
  Timings times;
  for ([[maybe_unused]] auto round : state) {
    times.measure([&] { host.run(makeLevel); });
    // Stays outside the measured callback, so what it does is not charged to the level.
    host.rest();
  }
  noteTime(fmt::format("new level at depth {}, mean", depth), times.mean(), 5);
  noteTime(fmt::format("new level at depth {}, slowest", depth), times.slowest(), 50);
}
// Each depth runs as a benchmark of its own, with a fresh host and its own pair of rows.
BENCHMARK(NewLevel)->Arg(1)->Arg(20)->Arg(51)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
