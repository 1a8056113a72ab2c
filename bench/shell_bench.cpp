/*
 * Times four store and launch operations in isolation. The host and its game are set up before
 * each timed loop, and the results appear in the benchmark library's own report, not in the table
 * of figures.
 */
#include <benchmark/benchmark.h>

#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/stats.h"
#include "support/game_host.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

void startDeepInTheDungeon(GameHost& host) {
  host.startNewGame();
  host.run([] { qv2_createNewDungeonLevel(20); });
  host.settle();
}

// Calls getStat outside host.run, so the cost of running a callback stays out of the result.
void ReadStat(benchmark::State& state) {
  GameHost host;
  host.startNewGame();
  while (state.KeepRunning()) benchmark::DoNotOptimize(getStat("difficulty"));
}
BENCHMARK(ReadStat);

void RebuildLevelCache(benchmark::State& state) {
  GameHost host;
  startDeepInTheDungeon(host);
  while (state.KeepRunning()) host.run(getDngLevelMobs);
}
BENCHMARK(RebuildLevelCache)->Unit(benchmark::kMicrosecond);

void SaveLevel(benchmark::State& state) {
  GameHost host;
  startDeepInTheDungeon(host);
  while (state.KeepRunning()) host.run(SaveDungeonLevel);
}
BENCHMARK(SaveLevel)->Unit(benchmark::kMillisecond);

void LaunchAndResume(benchmark::State& state) {
  GameHost host;
  startDeepInTheDungeon(host);
  while (state.KeepRunning()) host.killAndRelaunch();
}
BENCHMARK(LaunchAndResume)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
