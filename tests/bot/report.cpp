/*
 * Turns a list of finished games into plain text: win rates by group, a table of depths, the
 * commonest killers and a check against balance targets. The tables are all made by filtering or
 * grouping copies of the run list and counting what is left. A run carries its seed, from which
 * path, career and race are worked out again when needed. report() keeps stuck runs out of the
 * rates and lists them at the end.
 */
#include "bot/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace hollowmere::bot {
namespace {

using Runs = std::vector<Run>;

// Takes the list by value and thins out that copy, so the caller's runs stay whole.
Runs only(Runs runs, const auto& fits) {
  std::erase_if(runs, [&](const Run& run) { return !fits(run); });
  return runs;
}

Runs endedAs(const Runs& runs, Ending ending) {
  return only(runs, [ending](const Run& run) { return run.ending == ending; });
}

Runs atDepth(const Runs& runs, int depth) {
  return only(runs, [depth](const Run& run) { return run.depth == depth; });
}

double percent(const Runs& part, const Runs& whole) {
  // An empty whole gives 0 and not a division by zero. The 100.0 comes first to make the division
  // a fractional one.
  return whole.empty() ? 0 : 100.0 * std::ssize(part) / std::ssize(whole);
}

double winRate(const Runs& runs) {
  return percent(endedAs(runs, Ending::Won), runs);
}

using Grouping = std::string (*)(const Run&);

std::string pathOf(const Run& run) {
  return std::string(pathName(careerOfSeed(run.seed).path));
}

std::string careerOf(const Run& run) {
  return careerOfSeed(run.seed).name();
}

std::string raceOf(const Run& run) {
  return characterOfSeed(run.seed).race;
}

std::string remarkOf(const Run& run) {
  // Copies the text up to its first null character.
  return run.remark.data();
}

// The map sorts the groups by name, and a group exists only if it has a run, so none is empty.
std::map<std::string, Runs> grouped(const Runs& runs, Grouping grouping) {
  std::map<std::string, Runs> groups;
  for (const Run& run : runs) groups[grouping(run)].push_back(run);
  return groups;
}

std::string winsTable(const Runs& runs) {
  std::string table;
  // Each run is counted once in each of the three blocks, which a blank line separates.
  for (const Grouping grouping : {pathOf, careerOf, raceOf}) {
    for (const auto& [name, group] : grouped(runs, grouping)) {
      table += fmt::format("{:<30}{:>4} of {:>4} won {:>5.1f} %\n", name,
                           endedAs(group, Ending::Won).size(), group.size(), winRate(group));
    }
    table += '\n';
  }
  return table;
}

std::string depthTable(const Runs& runs) {
  std::string table = "depth  arrived  mean level  deaths\n";
  const Runs deaths = endedAs(runs, Ending::Died);
  // `depth` also indexes levelOnArrival, so it must stay below kDepthsRecorded.
  for (int depth = 1; depth < kDepthsRecorded; ++depth) {
    // A chute skips levels.
    const Runs arrivals = only(runs, [depth](const Run& run) {
      // A run has arrived if it ended here or has a level recorded here. Depth 1 also counts for a
      // run that went deeper without such a record. A run that ended at depth 5 and fell past 3 is
      // not counted at 3.
      return run.depth == depth || run.levelOnArrival[depth] > 0 || (depth == 1 && run.depth > 1);
    });
    // Also guards the mean below against dividing by zero.
    if (arrivals.empty()) continue;
    double levels = 0;
    for (const Run& run : arrivals) levels += run.levelOnArrival[depth];
    const std::size_t died = atDepth(deaths, depth).size();
    table += fmt::format("{:>5}  {:>7}  {:>10.1f}  {:>6} {}\n", depth, arrivals.size(),
                         levels / std::ssize(arrivals), died, std::string(died, '*'));
  }
  return table + '\n';
}

std::string killersLine(const Runs& deaths) {
  constexpr std::size_t kKillersShown = 12;
  std::vector<std::pair<std::size_t, std::string>> killers;
  for (const auto& [name, victims] : grouped(deaths, remarkOf)) {
    // The count comes first in the pair, so sorting puts the most victims first; equal counts fall
    // in reverse order of name.
    killers.emplace_back(victims.size(), name);
  }
  std::ranges::sort(killers, std::greater());
  // The minimum keeps resize() from padding a short list with blank entries.
  killers.resize(std::min(killers.size(), kKillersShown));
  std::string line = "Killed most often by:";
  for (const auto& [victims, name] : killers) line += fmt::format(" {} ({})", name, victims);
  return line + "\n\n";
}

std::string target(std::string_view what, double figure, std::string_view wanted, bool isMet) {
  return fmt::format("{:<44}{:>6.1f}  {:<12}{}\n", what, figure, wanted, isMet ? "met" : "MISSED");
}

std::string targetsTable(const Runs& runs) {
  const Runs winners = endedAs(runs, Ending::Won);
  const Runs deaths = endedAs(runs, Ending::Died);
  const double wins = winRate(runs);
  double weakestPath = 100;
  for (const auto& [path, group] : grouped(runs, pathOf)) {
    weakestPath = std::min(weakestPath, winRate(group));
  }
  // Measured against all the runs passed in, not against the deaths alone.
  const double early = percent(only(deaths, [](const Run& run) { return run.depth < 3; }), runs);
  double deadliest = 0;
  for (const Run& death : deaths) {
    // Depths shared by several deaths are worked out again with the same result. With 40 deaths, 6
    // at one depth make 15 %, which still meets the target.
    deadliest = std::max(deadliest, percent(atDepth(deaths, death.depth), deaths));
  }
  // ranges::min() must not be given an empty range. Without winners the level is 0, so the target
  // shows as missed.
  const int level = winners.empty() ? 0 : std::ranges::min(winners, {}, &Run::level).level;
  // The share is of winners only, and exactly half is not enough to count as "most".
  const double encores =
      percent(only(winners, [](const Run& run) { return run.survivedEncore; }), winners);

  return target("% of runs won", wins, "10 to 40", wins >= 10 && wins <= 40) +
         target("% won on the weakest path", weakestPath, "5 or more", weakestPath >= 5) +
         target("% of runs dead before depth 3", early, "under 15", early < 15) +
         target("% of deaths at the deadliest depth", deadliest, "15 at most", deadliest <= 15) +
         target("lowest level of a winner", level, "18 or more", level >= 18) +
         target(fmt::format("% of winners alive at depth {} of difficulty 1", kEncoreDepth),
                encores, "most", encores > 50);
}

std::string_view verbOf(Ending ending) {
  if (ending == Ending::Won) return "won";
  return ending == Ending::Died ? "died" : "was STUCK";
}

}  // namespace

std::string describe(const Run& run) {
  const std::string remark = remarkOf(run);
  return fmt::format("seed {}: {} {} {} at depth {}, level {}, after {} actions{}{}\n", run.seed,
                     raceOf(run), careerOf(run), verbOf(run.ending), run.depth, run.level,
                     run.actions, remark.empty() ? "" : ": ", remark);
}

std::string report(const Runs& runs) {
  const Runs stuck = endedAs(runs, Ending::Stuck);
  // A stuck run has no real outcome and would pull the rates down: with 4 wins in 10 runs, 2 of
  // them stuck, the rate is 50 % and not 40 %.
  const Runs finished = only(runs, [](const Run& run) { return run.ending != Ending::Stuck; });
  const Runs deaths = endedAs(runs, Ending::Died);
  std::string text =
      winsTable(finished) + depthTable(finished) + killersLine(deaths) + targetsTable(finished);
  text += fmt::format("\n{} runs: {} won, {} died, {} stuck\n", runs.size(),
                      endedAs(runs, Ending::Won).size(), deaths.size(), stuck.size());
  // Each line names the seed, which is what --watch needs to play that game again.
  for (const Run& run : stuck) text += describe(run);
  return text;
}

}  // namespace hollowmere::bot
