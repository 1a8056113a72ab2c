// hollowmere-soak: long runs that look for crashes, lock-ups and lost saves. See docs/testing.md.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/helpers/text.h"
#include "soak/runs.h"

namespace hollowmere::soak {
namespace {

constexpr std::string_view kUsage = R"(Usage: hollowmere-soak RUN [OPTION]...
  play        random taps, waits, answers, suspends and relaunches (1000000 steps)
  kills       SIGKILL a playing process and examine its save (1000 kills)
Options:
  --count N   so many steps or kills instead
  --seed N    the first seed (1)
  --jobs N    so many processes at a time (1)
  --verbose   print every step
)";

// start returns true when the whole run went well. fullCount is the count used when --count is not
// given.
struct Run {
  std::string_view name;
  bool (*start)(const Options&);
  int fullCount;
};

constexpr Run kRuns[] = {{"play", runRandomPlay, 1'000'000}, {"kills", runKills, 1000}};

// Ties a word to the int member of Options that it fills, so a further numeric option needs only a
// line in the table below.
struct NumberOption {
  std::string_view name;
  int Options::*field;
};

constexpr NumberOption kNumberOptions[] = {
    {"--count", &Options::count}, {"--seed", &Options::seed}, {"--jobs", &Options::jobs}};

// Starts from the defaults passed in and overwrites them word by word, so the last of a repeated
// option counts. Gives nothing if any word is unknown or lacks a proper number.
std::optional<Options> parseOptions(std::span<const std::string_view> words, Options options) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--verbose") {
      options.verbose = true;
      continue;
    }
    const auto* option = std::ranges::find(kNumberOptions, *word, &NumberOption::name);
    // The order matters: the step to the next word happens only after a known name, and the end is
    // tested before the number is read. So "--seed" as the last word is refused, as is "--jobs 0".
    if (option == std::end(kNumberOptions) || ++word == words.end() || toInt(*word) < 1) {
      return std::nullopt;
    }
    options.*option->field = toInt(*word);
  }
  return options;
}

int runCommand(std::span<const std::string_view> words) {
  for (const Run& run : kRuns) {
    if (words.empty() || words.front() != run.name) continue;
    // Bad options leave the loop without a match, since no other run has this name, and end at the
    // usage text like an unknown run.
    if (const auto options = parseOptions(words.subspan(1), {.count = run.fullCount})) {
      return run.start(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
  }
  fmt::print(stderr, "{}", kUsage);
  // Differs from EXIT_FAILURE, so a script can tell a wrong call from a failed run.
  return 2;
}

}  // namespace
}  // namespace hollowmere::soak

int main(int argc, char** argv) {
  // The list lives until the call returns, and its views point into argv, which outlasts it.
  return hollowmere::soak::runCommand(std::vector<std::string_view>(argv + 1, argv + argc));
}
