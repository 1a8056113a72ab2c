#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "shell/store/map_rows.h"
#include "support/game_host.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

// Generating, populating and saving one level, with its commit. The modes take turns.
void NewLevel(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  GameHost host;
  if (!host.startNewGame()) state.SkipWithError("No game could be started");
  const auto depth = static_cast<AreaId>(state.range(0));
  int levels = 0;
  std::chrono::duration<double, std::milli> worst{};
  for ([[maybe_unused]] auto round : state) {
    const Clock::time_point start = Clock::now();
    host.run([&] {
      createRandomLevel(depth, static_cast<LevelMode>(levels++ % 3));
      SaveDungeonLevel();
    });
    worst = std::max<decltype(worst)>(worst, Clock::now() - start);
  }
  state.counters["worst_ms"] = worst.count();
}
BENCHMARK(NewLevel)->Arg(1)->Arg(20)->Arg(51)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
