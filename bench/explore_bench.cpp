#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>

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
    if (steps_++ % kStepsPerLevel == 0 || game.lvl_mobs_index.size() < kFewestMonsters) {
      enterFreshLevel(host_);
    }
    heading_ = nextHeading(heading_);
    const Pos from = game.adventurer;
    times.measure([this] { host_.run([this] { moveAdventurer(heading_); }); });
    moves_ += game.adventurer == from ? 0 : 1;
    monsters_ += static_cast<double>(game.lvl_mobs_index.size());
    keepWalking(host_);
  }

  // Shows that the steps were real ones, on levels full of monsters.
  void describe(benchmark::State& state) const {
    state.counters["moved"] = moves_ / steps_;
    state.counters["monsters"] = monsters_ / steps_;
  }

 private:
  GameHost host_;
  Direction heading_ = Direction::Up;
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

struct Stretch {
  double meanTime = 0;
  double meanHeap = 0;
};

Stretch walkStretch(Walk& walk) {
  constexpr int kSteps = 10'000;
  Timings times;
  double heap = 0;
  for (int step = 0; step < kSteps; ++step) {
    walk.step(times);
    heap += static_cast<double>(mallinfo2().uordblks);
  }
  return {times.mean(), heap / kSteps};
}

// Compares the first ten thousand steps with those that follow the hundred thousandth.
void LongWalk(benchmark::State& state) {
  Walk walk;
  const Stretch first = walkStretch(walk);
  for ([[maybe_unused]] auto stretch : state) walkStretch(walk);
  const Stretch last = walkStretch(walk);
  walk.describe(state);
  noteGrowth("cost of a step after 100,000", last.meanTime / first.meanTime, 10);
  noteGrowth("memory in use after 100,000 steps", last.meanHeap / first.meanHeap, 10);
}
BENCHMARK(LongWalk)->Iterations(9)->Unit(benchmark::kMillisecond);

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
