// The figures that the game is held to. A benchmark times single callbacks, leaving out whatever
// sets the scene, and notes what it found; all of it is printed as one table at the end of the run.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hollowmere {

// Times on the wall clock, in milliseconds.
class Timings {
 public:
  void measure(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    times_.push_back(took.count());
  }

  std::size_t count() const { return times_.size(); }
  double total() const;
  double mean() const { return total() / static_cast<double>(count()); }
  double percentile(std::size_t percent) const;
  double median() const { return percentile(50); }
  double slowest() const { return percentile(100); }

 private:
  std::vector<double> times_;
};

void noteTime(std::string name, double milliseconds, std::optional<double> target = std::nullopt);
void noteGrowth(std::string name, double factor, double targetPercent);
// Each time is also given as a multiple of `bareUpdate`, to compare one machine with another.
void printFigures(double bareUpdate);

}  // namespace hollowmere
