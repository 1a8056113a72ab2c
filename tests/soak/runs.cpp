#include "soak/runs.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "soak/checks.h"
#include "soak/fault.h"
#include "soak/liveness.h"
#include "soak/processes.h"
#include "soak/random_player.h"

namespace hollowmere::soak {
namespace {

constexpr DeviceProfile kProfiles[] = {DeviceProfile::Phone, DeviceProfile::IPad,
                                       DeviceProfile::Android};
constexpr const char* kRaces[] = {"Human",     "Elf",       "Gnome",    "Dwarf", "Halfling",
                                  "Half Ogre", "Draconian", "Minotaur", "Troll", "Vampire"};
constexpr int kMostStepsBeforeKill = 250;
constexpr int kLongestKillDelay = 5000;  // Microseconds: a few steps.

// Any six seeds in a row cover the three profiles in both modes.
void startGame(GameHost& host, int seed) {
  host.profile = kProfiles[seed % std::ssize(kProfiles)];
  host.seed = seed;
  require(host.startNewGame({.race = Dice(seed).pick(kRaces), .actionMode = seed % 2 == 0}),
          "no game could be started: " + host.fatalError());
}

// Runs `work` on as many seeds as it takes to make up the count.
bool runAndReport(const Options& options, int countPerSeed,
                  void (*work)(int seed, Tally& tally, bool verbose)) {
  Tally& tally = makeShared<Tally>();
  const int seeds = (options.count + countPerSeed - 1) / countPerSeed;
  const int failures = runSeeds(options.seed, seeds, options.jobs,
                                [&](int seed) { work(seed, tally, options.verbose); });
  fmt::print("{}\n{} of {} seeds failed\n", tally.summary(), failures, seeds);
  return failures == 0;
}

void playAtRandom(int seed, Tally& tally, bool verbose) {
  GameHost host;
  startGame(host, seed);
  RandomPlayer player(host, seed, tally, verbose);
  for (int step = 0; step < kStepsPerSeed; ++step) player.step();
  Dice dice(seed);
  checkWayBackToMap(host, dice);
  checkSave();
}

// What a process that is about to be killed has told its killer. The kill may tear the testimony
// that is being written, so the one before it is kept.
class Witness {
 public:
  void noteStep() {
    const int next = steps_ + 1;
    testimonies_[next % 2] = testify().value_or(latest());
    steps_ = next;
  }
  int steps() const { return steps_; }
  Testimony latest() const { return testimonies_[steps_ % 2]; }

 private:
  Testimony testimonies_[2];
  std::atomic<int> steps_ = 0;
};

bool hasEnded(pid_t child) {
  return waitpid(child, nullptr, WNOHANG) == child;
}

void killAfterSomePlay(pid_t child, const Witness& witness, Dice& dice) {
  // Now and then the kill lands in the launch itself.
  const int lastStep = witness.steps() + (dice.oneIn(10) ? 0 : dice.roll(kMostStepsBeforeKill));
  while (witness.steps() < lastStep) {
    require(!hasEnded(child), "the game ended before it was killed");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(dice.roll(kLongestKillDelay)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before the kill");
}

void killAgainAndAgain(int seed, Tally& tally, bool verbose) {
  GameHost host;
  startGame(host, seed);
  Dice dice(seed);
  for (int kills = 0; kills < kKillsPerSeed; ++kills) {
    Witness& witness = makeShared<Witness>();
    witness.noteStep();
    // An open database must not be carried into another process.
    host.kill();
    host.seed = dice.roll(1'000'000'000);
    const pid_t child = startChild(seed, [&] {
      host.launch();
      RandomPlayer player(host, static_cast<int>(host.seed), tally, verbose);
      while (true) {
        player.step();
        witness.noteStep();
      }
    });
    killAfterSomePlay(child, witness, dice);

    launchAfterKill(host, witness.latest());
    checkWayBackToMap(host, dice);
    checkNoComplaints(host);
    checkSave();
    tally.add(Event::Kill);
  }
}

}  // namespace

bool runRandomPlay(const Options& options) {
  return runAndReport(options, kStepsPerSeed, playAtRandom);
}

bool runKills(const Options& options) {
  return runAndReport(options, kKillsPerSeed, killAgainAndAgain);
}

}  // namespace hollowmere::soak
