/*
 * Plays a range of seeds in parallel, with one forked child for each seed and a pipe to bring its
 * record back. The parent starts children until `jobs` of them are running, then waits for one to
 * end, collects its record and reports it. Records therefore arrive in the order of finishing, and
 * are sorted by seed at the end.
 */
#include "bot/batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace hollowmere::bot {
namespace {

// So that a child can write its record and end before anyone reads it.
static_assert(std::is_trivially_copyable_v<Run> && sizeof(Run) <= PIPE_BUF);

struct Job {
  std::int64_t seed = 0;
  int output = -1;
};

[[noreturn]] void giveUp(const char* call) {
  std::perror(call);
  std::exit(EXIT_FAILURE);
}

std::pair<pid_t, Job> startJob(std::int64_t seed) {
  int ends[2];
  if (pipe(ends) != 0) giveUp("pipe");
  const pid_t child = fork();
  if (child < 0) giveUp("fork");
  if (child == 0) {
    const Run run = playRun(seed);
    // _exit skips the exit handlers and output buffers copied from the parent, which would
    // otherwise run or print twice.
    _exit(write(ends[1], &run, sizeof run) == sizeof run ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  // Without this, the pipe of a crashed child would never reach its end, and collect would block
  // instead of reading short.
  close(ends[1]);
  return {child, {seed, ends[0]}};
}

Run collect(const Job& job) {
  Run run;
  if (read(job.output, &run, sizeof run) != sizeof run) {
    run = {.seed = job.seed, .remark = {"the game crashed"}};
  }
  close(job.output);
  return run;
}

}  // namespace

std::vector<Run> playRuns(std::int64_t first, std::int64_t last, int jobs,
                          const std::function<void(const Run&)>& onFinished) {
  std::vector<Run> runs;
  std::map<pid_t, Job> running;
  for (std::int64_t next = first; next <= last || !running.empty();) {
    if (next <= last && std::ssize(running) < jobs) {
      running.insert(startJob(next++));
    } else if (const auto ended = running.extract(wait(nullptr))) {
      runs.push_back(collect(ended.mapped()));
      onFinished(runs.back());
    }
  }
  std::ranges::sort(runs, {}, &Run::seed);
  return runs;
}

}  // namespace hollowmere::bot
