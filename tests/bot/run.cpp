/*
 * Plays one game from a seed and fills in its record. A callback from the bot keeps depth and
 * level up to date while it plays; the ending is set afterwards, and a problem from the host or a
 * stuck bot overrides it, even after a win.
 */
#include "bot/run.h"

#include <fmt/format.h>

#include "combat/fight/combatants.h"
#include "shell/store/stats.h"

namespace hollowmere::bot {
namespace {

void remark(Run& run, std::string_view text) {
  run.remark = {};
  // Copies at most 159 characters, so the last byte stays zero and ends the text.
  text.copy(run.remark.data(), run.remark.size() - 1);
}

void noteProgress(Run& run) {
  // Past the victory the figures stay as they were, so the encore does not change them.
  if (getStat("difficulty") > 0 && !isCelebrating()) return;
  run.level = getStat("level");
  if (game.current_area <= run.depth) return;
  run.depth = game.current_area;
  if (run.depth < kDepthsRecorded) run.levelOnArrival[run.depth] = run.level;
}

}  // namespace

Run playRun(std::int64_t seed, const std::function<void()>& afterAction) {
  Run run{.seed = seed};
  GameHost host;
  if (!startGameOfSeed(host, seed)) {
    remark(run, "no character could be created");
    return run;
  }
  Bot bot(host, careerOfSeed(seed));
  bot.afterAction = [&] {
    noteProgress(run);
    if (afterAction) afterAction();
  };

  run.ending = bot.playToTheEnd();
  if (run.ending == Ending::Won)
    run.survivedEncore = bot.playToDepth(kEncoreDepth) == Ending::Paused;
  run.actions = bot.actions();
  if (game.pc_is_dead) remark(run, game.killed_by);

  const std::vector<std::string> problems = host.takeProblems();
  if (!problems.empty() || !bot.whyStuck().empty()) {
    run.ending = Ending::Stuck;
    remark(run, problems.empty() ? bot.whyStuck() : problems.front());
  }
  return run;
}

}  // namespace hollowmere::bot
