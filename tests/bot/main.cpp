// hollowmere-bot: plays a range of seeds and reports on the game's balance.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

#include "bot/batch.h"
#include "bot/report.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

constexpr const char* kUsage =
    "usage: hollowmere-bot [--seeds FIRST[-LAST]] [--jobs N] [--each]\n"
    "       hollowmere-bot --watch SEED\n"
    "  --seeds  the games to play (1-300)\n"
    "  --jobs   how many at a time (one for each core)\n"
    "  --each   also print a line for each game as it ends\n"
    "  --watch  print one game, action by action\n";

struct Options {
  int first = 1;
  int last = 300;
  // hardware_concurrency() may return 0 when the number of cores is unknown.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
  bool each = false;
  bool watch = false;
};

// Reads the words from left to right, so a later option overrides an earlier one. Whatever cannot
// be used gives nullopt, and main() then prints the usage.
std::optional<Options> readOptions(const std::vector<std::string_view>& words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string_view name = *word;
    if (name == "--each") {
      options.each = true;
    } else if (++word == words.end() || word->empty()) {
      // Every option but --each needs a value. The condition above has already moved `word` on to
      // it, while `name` still holds the option.
      return std::nullopt;
    } else if (name == "--jobs") {
      options.jobs = toInt(*word);
    } else if (name == "--seeds" || name == "--watch") {
      const std::vector<std::string> ends = explode(*word, '-');
      // "5-9" gives 5 and 9; a lone "7" is both the front and the back, so it is a range of one
      // game.
      options.first = toInt(ends.front());
      options.last = toInt(ends.back());
      options.watch = name == "--watch";
    } else {
      return std::nullopt;
    }
  }
  // Checked after all words are read, as the defaults can be overridden in any order. "9-5" is
  // refused here.
  if (options.first < 1 || options.last < options.first || options.jobs < 1) return std::nullopt;
  return options;
}

Run watchRun(std::int64_t seed) {
  // The id of the last message printed. It outlives the single call of the callback, so each call
  // prints only newer messages.
  int lastLine = 0;
  return playRun(seed, [&] {
    fmt::print("depth {} at {},{}  level {}  health {}/{}  energy {}/{}  potions {}  gold {}\n",
               game.current_area, game.adventurer.x, game.adventurer.y, getStat("level"),
               getStat("c_hp"), getHP(), getStat("c_stamina"), getStamina(),
               getStat("health_potions"), getStat64("gold"));
    for (const Row& line :
         db().query("SELECT id, text FROM status_messages WHERE id>? ORDER BY id", lastLine)) {
      fmt::print("    {}\n", line.text("text"));
      lastLine = line.integer("id");
    }
  });
}

// True when no run was stuck.
bool play(const Options& options) {
  // Watching plays the first seed alone and ignores the number of jobs.
  if (options.watch) {
    const Run run = watchRun(options.first);
    fmt::print("{}", describe(run));
    return run.ending != Ending::Stuck;
  }
  const std::vector<Run> runs =
      playRuns(options.first, options.last, options.jobs, [&](const Run& run) {
        if (options.each) fmt::print("{}", describe(run));
        // Without a flush, lines sent to a pipe or a file would wait in the buffer.
        std::fflush(stdout);
      });
  fmt::print("{}", report(runs));
  return std::ranges::count(runs, Ending::Stuck, &Run::ending) == 0;
}

}  // namespace
}  // namespace hollowmere::bot

// Exits with 2 for a bad command line, 1 when a run was stuck and 0 otherwise; a character's death
// is no failure.
int main(int argc, char** argv) {
  const auto options = hollowmere::bot::readOptions({argv + 1, argv + argc});
  if (!options) {
    std::fputs(hollowmere::bot::kUsage, stderr);
    return 2;
  }
  return hollowmere::bot::play(*options) ? 0 : 1;
}
