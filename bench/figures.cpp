/*
 * Gathers named measurements in one list for the whole run and prints them as a table. Benchmarks
 * add rows while they run, and the printing has to come after them, since a row noted later would
 * not appear.
 */
#include "figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace hollowmere {
namespace {

struct Figure {
  std::string name;
  double value = 0;
  std::optional<double> target;
  bool isTime = true;
};

std::vector<Figure> noted;

void printRow(const auto&... cells) {
  fmt::print("{:<54}{:>12}{:>10}{:>14}  {}\n", cells...);
}

void printFigure(const Figure& figure, double bareUpdate) {
  const std::string_view unit = figure.isTime ? "ms" : "% ";
  // A value equal to its target still passes, and a figure without a target is not marked.
  const bool missed = figure.target && figure.value > *figure.target;
  printRow(figure.name, fmt::format("{:.3f} {}", figure.value, unit),
           figure.target ? fmt::format("{} {}", *figure.target, unit) : "",
           figure.isTime ? fmt::format("{:.1f}", figure.value / bareUpdate) : "",
           missed ? "MISSED" : "");
}

}  // namespace

double Timings::total() const {
  return std::accumulate(times_.begin(), times_.end(), 0.0);
}

double Timings::percentile(std::size_t percent) const {
  std::vector<double> sorted = times_;
  std::ranges::sort(sorted);
  // The index rounds down: 5000 times put the median at 4999 * 50 / 100 = 2499. At least one time
  // is needed, as count() - 1 is unsigned.
  return sorted[(count() - 1) * percent / 100];
}

void noteTime(std::string name, double milliseconds, std::optional<double> target) {
  noted.push_back({std::move(name), milliseconds, target});
}

void noteGrowth(std::string name, double factor, double targetPercent) {
  // A factor of 1.08 is kept as 8 percent, so the target is the growth allowed, not the ratio.
  noted.push_back({std::move(name), 100 * (factor - 1), targetPercent, /*isTime=*/false});
}

void printFigures(double bareUpdate) {
  fmt::print("\n");
  printRow("", "measured", "target", "bare updates", "");
  printFigure({"one bare committed SQLite update, median", bareUpdate}, bareUpdate);
  for (const Figure& figure : noted) printFigure(figure, bareUpdate);
}

}  // namespace hollowmere
