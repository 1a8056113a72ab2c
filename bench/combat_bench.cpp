#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "combat/attack/attack.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "explore/position.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/game_host.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr int kEndlessHealth = 100'000'000;
constexpr int kBystanders = 40;  // A level's worth of monsters, which every turn writes back.

// Times single callbacks, and reports their median and the slowest in milliseconds.
class CallbackTimes {
 public:
  void measure(const auto& callback) {
    const auto start = std::chrono::steady_clock::now();
    callback();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    times_.push_back(took.count());
  }

  void report(benchmark::State& state) {
    std::ranges::sort(times_);
    state.counters["median_ms"] = times_[times_.size() / 2];
    state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    state.counters["slowest_ms"] = times_.back();
  }

 private:
  std::vector<double> times_;
};

// The first kinds from level 5 on that move and have abilities.
std::vector<std::string> lineUp(std::size_t count) {
  std::vector<std::string> kinds;
  for (const MonsterInfo& kind : allMonsters()) {
    if (kind.level >= 5 && kind.speed > 0 && !kind.skills.empty()) kinds.push_back(kind.monster_id);
  }
  kinds.resize(count);
  return kinds;
}

void enterAsChampion(GameHost& host) {
  host.startNewGame();
  host.run([] {
    enterArena();
    setStat("base_hp", kEndlessHealth);
    setStat("c_hp", kEndlessHealth);
    setStat("to_hit", 20);
    for (int index = 0; index < kBystanders; ++index) {
      placeMob(lineUp(1).front(), {1 + index % kArenaSize, 1 + index / kArenaSize});
    }
  });
}

// Wanted: a median of 0.3 ms or less.
void OneAttack(benchmark::State& state) {
  GameHost host;
  enterAsChampion(host);
  CombatantId mob = kNobody;
  host.run([&] {
    mob = placeMob(lineUp(1).front(), kArenaCentre + Pos{1, 0});
    inCombatCheck(mob);
    setMobHealth(mob, kEndlessHealth);
  });
  CallbackTimes times;
  for ([[maybe_unused]] auto round : state) {
    game.combat += 10;
    game.combat_message = 0;
    times.measure([&] { host.run([&] { basicAttack(kPlayer, mob, ""); }); });
    host.settle();
  }
  times.report(state);
}
BENCHMARK(OneAttack)->Unit(benchmark::kMillisecond);

// Puts a monster on every free cell around the player, and returns one of the eight.
CombatantId surroundPlayer() {
  const std::vector<std::string> kinds = lineUp(9);
  CombatantId target = kNobody;
  std::size_t next = 0;
  for (const Pos cell : cellsAround(game.adventurer, 1)) {
    const std::string& kind = kinds[next++];
    if (cell == game.adventurer) continue;
    target = getMobXY(cell) > kPlayer ? getMobXY(cell) : placeMob(kind, cell);
    inCombatCheck(target);
  }
  return target;
}

// One iteration is a turn of the player and all that follows it, kills included. Wanted: no
// callback over 4 ms.
void FightWithEightMonsters(benchmark::State& state) {
  GameHost host;
  enterAsChampion(host);
  CallbackTimes times;
  for ([[maybe_unused]] auto turn : state) {
    CombatantId target = kNobody;
    host.run([&] { target = surroundPlayer(); });
    times.measure([&] { host.run([&] { meleeCombat(target, getButtonFromID(target)); }); });
    while (game.modal && host.hasPendingTimers()) times.measure([&] { host.runNextTimer(); });
  }
  times.report(state);
  state.counters["kills"] = getStat("kills");
}
BENCHMARK(FightWithEightMonsters)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
