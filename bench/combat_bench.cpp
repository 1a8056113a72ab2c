#include <benchmark/benchmark.h>

#include <vector>

#include "combat/attack/attack.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "explore/position.h"
#include "figures.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/game_host.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr int kEndlessHealth = 100'000'000;
constexpr int kBystanders = 40;  // A level's worth of monsters, which every turn writes back.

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

// With its effects, its log line and its commit.
void OneAttack(benchmark::State& state) {
  GameHost host;
  enterAsChampion(host);
  CombatantId mob = kNobody;
  host.run([&] {
    mob = placeMob(lineUp(1).front(), kArenaCentre + Pos{1, 0});
    inCombatCheck(mob);
    setMobHealth(mob, kEndlessHealth);
  });
  Timings times;
  for ([[maybe_unused]] auto round : state) {
    game.combat += 10;
    game.combat_message = 0;
    times.measure([&] { host.run([&] { basicAttack(kPlayer, mob, ""); }); });
    host.settle();
  }
  noteTime("one attack, median", times.median(), 0.3);
}
BENCHMARK(OneAttack)->Iterations(5000)->Unit(benchmark::kMillisecond);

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

// One iteration is a turn of the player and all that follows it, kills included.
void FightWithEightMonsters(benchmark::State& state) {
  GameHost host;
  enterAsChampion(host);
  Timings times;
  Timings pauses;
  for ([[maybe_unused]] auto turn : state) {
    CombatantId target = kNobody;
    host.run([&] { target = surroundPlayer(); });
    times.measure([&] { host.run([&] { meleeCombat(target, getButtonFromID(target)); }); });
    while (game.modal && host.hasPendingTimers()) {
      pauses.measure([&] { host.rest(); });
      times.measure([&] { host.runNextTimer(); });
    }
  }
  noteTime("fight with eight monsters, slowest callback", times.slowest(), 4);
  noteTime("  its slowest checkpoint, made while no timer is near", pauses.slowest());
  state.counters["callbacks"] = static_cast<double>(times.count());
  state.counters["wal_bytes"] = static_cast<double>(file_size(host.saveDir() / "data.db-wal"));
  state.counters["kills"] = getStat("kills");
}
BENCHMARK(FightWithEightMonsters)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
