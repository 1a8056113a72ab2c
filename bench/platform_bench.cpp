#include <benchmark/benchmark.h>

#include "support/game_host.h"

namespace hollowmere {
namespace {

// The yardstick for the other figures: what this machine needs for the least a callback can save.
void BareCommittedUpdate(benchmark::State& state) {
  GameHost host;
  host.launch();
  host.run([] {
    recreateTable("yardstick", "value");
    db().exec("INSERT INTO yardstick VALUES (0)");
  });
  for ([[maybe_unused]] auto round : state) {
    host.run([] { db().exec("UPDATE yardstick SET value = value + 1"); });
  }
}
BENCHMARK(BareCommittedUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
