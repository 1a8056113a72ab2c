#include <benchmark/benchmark.h>

#include "figures.h"
#include "support/game_host.h"

namespace hollowmere {
namespace {

// The yardstick for the other figures: what this machine needs for the least a callback can save.
double timeBareCommittedUpdate() {
  GameHost host;
  host.launch();
  host.run([] {
    recreateTable("yardstick", "value");
    db().exec("INSERT INTO yardstick VALUES (0)");
  });
  Timings times;
  for (int round = 0; round < 20'000; ++round) {
    times.measure([&] { host.run([] { db().exec("UPDATE yardstick SET value = value + 1"); }); });
  }
  return times.median();
}

}  // namespace
}  // namespace hollowmere

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  hollowmere::printFigures(hollowmere::timeBareCommittedUpdate());
}
