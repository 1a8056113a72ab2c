/*
 * Runs each seed in a forked child and learns from the exit status how it went. runSeeds keeps a
 * map from process to seed, fills it up to the number of jobs, and reaps one child for each
 * further start.
 */
#include "soak/processes.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include "soak/fault.h"

namespace hollowmere::soak {
namespace {

// True when the child that ends next has done well.
bool reapOne(std::map<pid_t, int>& running) {
  int status = 0;
  // wait takes whichever child ends first, and extract removes its entry while yielding the seed.
  // Each child waited for must therefore be in the map.
  const int seed = running.extract(wait(&status)).mapped();
  if (status == 0) return true;
  fmt::print(stderr, "seed {} FAILED{}\n", seed,
             WIFSIGNALED(status) ? fmt::format(": {}", strsignal(WTERMSIG(status))) : "");
  return false;
}

}  // namespace

pid_t startChild(int seed, const std::function<void()>& work) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    work();
  } catch (const Fault& fault) {
    fmt::print(stderr, "seed {}: {}\n", seed, fault.what());
    // Ends at once, without exit handlers, so that the fault stays the last word on this seed.
    std::_Exit(EXIT_FAILURE);
  }
  // The ordinary exit, at which the sanitizers look for leaks.
  std::exit(EXIT_SUCCESS);
}

int runSeeds(int first, int count, int jobs, const std::function<void(int seed)>& work) {
  std::map<pid_t, int> running;
  int failures = 0;
  for (int seed = first; seed < first + count; ++seed) {
    // With two jobs, the third seed waits here until one of the first two has ended.
    if (std::ssize(running) >= jobs && !reapOne(running)) ++failures;
    // The reference is good in the child, which has its own copy of this loop's memory.
    running[startChild(seed, [&] { work(seed); })] = seed;
  }
  while (!running.empty()) {
    if (!reapOne(running)) ++failures;
  }
  return failures;
}

}  // namespace hollowmere::soak
