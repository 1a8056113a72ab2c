#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "explore/position.h"
#include "explore/turns.h"
#include "explore/view/map_view.h"
#include "figures.h"
#include "platform/device.h"
#include "platform/sdl/painter.h"
#include "screen/layers.h"
#include "shell/helpers/random.h"
#include "shell/launch/level_loading.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "support/game_host.h"
#include "support/temp_dir.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

constexpr AreaId kDepth = 20;
constexpr int kStepsPerLevel = 300;
constexpr std::size_t kFewestMonsters = 12;

void enterFreshLevel(GameHost& host) {
  host.run([] { qv2_createNewDungeonLevel(kDepth - game.current_area, /*trap=*/true); });
  host.settle();
}

// Undoes whatever a step has started. The monsters that noticed the player leave the level.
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

// Walks on for ever, through one fresh level after another.
class Walk {
 public:
  Walk() { host_.startNewGame(); }

  // Times one step with its round, its redraw work and its commit.
  void step(Timings& times) {
    if (stepsHere_ == kStepsPerLevel || game.lvl_mobs_index.size() < kFewestMonsters) {
      enterFreshLevel(host_);
      stepsHere_ = 0;
    }
    ++stepsHere_;
    ++steps_;
    heading_ = nextHeading(heading_);
    const Pos from = game.adventurer;
    times.measure([this] { host_.run([this] { moveAdventurer(heading_); }); });
    moves_ += game.adventurer == from ? 0 : 1;
    monsters_ += static_cast<double>(game.lvl_mobs_index.size());
    keepWalking(host_);
  }

  // The same, untimed.
  void step() {
    Timings untimed;
    step(untimed);
  }

  // From here on the walk goes as it went the last time it began again from `seed`: the same
  // levels, monsters and rolls, whatever the game has been through meanwhile.
  void beginAgain(std::uint64_t seed) {
    seedRandom(seed);
    heading_ = Direction::Up;
    stepsHere_ = kStepsPerLevel;
  }

  // Shows that the steps were real ones, on levels full of monsters.
  void describe(benchmark::State& state) const {
    state.counters["moved"] = moves_ / steps_;
    state.counters["monsters"] = monsters_ / steps_;
  }

 private:
  GameHost host_;
  Direction heading_ = Direction::Up;
  int stepsHere_ = kStepsPerLevel;
  int steps_ = 0;
  double moves_ = 0;
  double monsters_ = 0;
};

void StepWithRoundAndCommit(benchmark::State& state) {
  Walk walk;
  Timings times;
  for ([[maybe_unused]] auto step : state) walk.step(times);
  walk.describe(state);
  noteTime("one step, median", times.median(), 0.3);
  noteTime("one step, 99th percentile", times.percentile(99), 2);
}
BENCHMARK(StepWithRoundAndCommit)->Iterations(6000)->Unit(benchmark::kMillisecond);

// Work that nothing in the game changes, timed beside each step of a probe: what the machine does
// to the steps meanwhile, a busier neighbour or a slower clock, it mostly does to this as well.
// Like a step, it computes and it commits a write.
class Yardstick {
 public:
  Yardstick() {
    // A yardstick that commits nothing would make every ratio meaningless.
    const bool ready =
        sqlite3_open((folder_.path() / "yardstick").c_str(), &file_) == SQLITE_OK &&
        sqlite3_exec(file_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE yardstick (value); INSERT INTO yardstick VALUES (0)",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(file_, "UPDATE yardstick SET value = value + 1", -1, &update_,
                           nullptr) == SQLITE_OK;
    if (!ready) {
      fmt::print(stderr, "The yardstick has no file to write: {}\n", sqlite3_errmsg(file_));
      std::abort();
    }
  }
  Yardstick(const Yardstick&) = delete;
  Yardstick& operator=(const Yardstick&) = delete;
  ~Yardstick() {
    sqlite3_finalize(update_);
    sqlite3_close(file_);
  }

  void measure(Timings& times) {
    times.measure([this] {
      sortNumbers();
      sqlite3_step(update_);
      sqlite3_reset(update_);
    });
  }

 private:
  static void sortNumbers() {
    std::array<std::uint32_t, 2048> numbers{};
    std::uint32_t number = 1;
    for (std::uint32_t& next : numbers) next = number = number * 1'664'525 + 1'013'904'223;
    std::ranges::sort(numbers);
    benchmark::DoNotOptimize(numbers);
  }

  TempDir folder_;
  sqlite3* file_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
};

// What a walk costs as a multiple of the yardstick beside it, where it went, and the heap in use.
struct Probe {
  double cost = 0;
  double meanHeap = 0;
  std::vector<Pos> route;
  bool alike = true;
};

// The same few levels walked over and over. The round in the middle counts, which leaves out the
// rounds that other work on the machine slowed down.
Probe probe(Walk& walk) {
  constexpr std::uint64_t kSeed = 27;
  constexpr int kSteps = 10 * kStepsPerLevel;
  constexpr int kRounds = 19;
  std::vector<double> costs;
  Yardstick yardstick;
  Probe probe;
  for (int round = 0; round < kRounds; ++round) {
    walk.beginAgain(kSeed);
    Timings steps;
    Timings yardsticks;
    std::vector<Pos> route;
    for (int step = 0; step < kSteps; ++step) {
      walk.step(steps);
      yardstick.measure(yardsticks);
      route.push_back(game.adventurer);
      probe.meanHeap += static_cast<double>(mallinfo2().uordblks) / (kSteps * kRounds);
    }
    costs.push_back(steps.total() / yardsticks.total());
    if (probe.route.empty()) {
      probe.route = std::move(route);
    } else {
      probe.alike = probe.alike && route == probe.route;
    }
  }
  const auto middle = costs.begin() + kRounds / 2;
  std::ranges::nth_element(costs, middle);
  probe.cost = *middle;
  return probe;
}

// The same walk, fresh and after a hundred thousand steps more, which grow the save, the status
// log and whatever else a long game keeps.
void LongWalk(benchmark::State& state) {
  constexpr int kStretch = 10'000;
  Walk walk;
  const Probe fresh = probe(walk);
  for ([[maybe_unused]] auto stretch : state) {
    for (int step = 0; step < kStretch; ++step) walk.step();
  }
  const Probe grown = probe(walk);
  walk.describe(state);
  // Else the two would not time the same work, and the figures would say nothing.
  const bool alike = fresh.alike && grown.alike && grown.route == fresh.route;
  if (!alike) state.SkipWithError("the same walk went another way");
  constexpr double kUnknown = std::numeric_limits<double>::infinity();
  noteGrowth("cost of a step after 100,000", alike ? grown.cost / fresh.cost : kUnknown, 10);
  noteGrowth("memory in use after 100,000 steps",
             alike ? grown.meanHeap / fresh.meanHeap : kUnknown, 10);
}
BENCHMARK(LongWalk)->Iterations(10)->Unit(benchmark::kMillisecond);

void LoadAndDrawLevel(benchmark::State& state) {
  GameHost host;
  host.startNewGame();
  Timings times;
  for ([[maybe_unused]] auto load : state) {
    enterFreshLevel(host);
    times.measure([&] { host.run(finishLoadingLevel); });
  }
  noteTime("loading and drawing a level, mean", times.mean(), 5);
}
BENCHMARK(LoadAndDrawLevel)->Iterations(200)->Unit(benchmark::kMillisecond);

// A level that has been seen in full, with its minimap, its monsters and a full status log.
void showFullDungeon(GameHost& host) {
  enterFreshLevel(host);
  host.run([] {
    for (auto& column : game.DungeonFog) column.assign(column.size(), true);
    revealArea();
    for (int line = 0; line < 6; ++line) status("The skeleton archer hits you for 12 damage.");
  });
}

// Frames of 640 x 960 pixels, drawn in software as the window draws them.
class Frames {
 public:
  // The first frame makes the textures and is not timed.
  void measure(Timings& times) {
    const auto paint = [this] { painter_.paint(platform::device().scene); };
    paint();
    for (int frame = 0; frame < 20; ++frame) times.measure(paint);
  }

 private:
  platform::SurfacePtr screen_{
      SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGB888)};
  platform::RendererPtr renderer_{SDL_CreateSoftwareRenderer(screen_.get())};
  platform::Painter painter_{renderer_.get(), platform::device().files};
};

void FullDungeonFrame(benchmark::State& state) {
  GameHost host;
  host.startNewGame();
  Frames frames;
  Timings times;
  for ([[maybe_unused]] auto level : state) {
    showFullDungeon(host);
    frames.measure(times);
  }
  state.counters["objects"] = static_cast<double>(host.displayObjectCount());
  state.counters["images_on_screen"] = static_cast<double>(host.images().size());
  state.counters["labels"] = static_cast<double>(host.texts().size());
  noteTime("frame of a full dungeon at 640 x 960, mean", times.mean(), 4);
}
BENCHMARK(FullDungeonFrame)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
