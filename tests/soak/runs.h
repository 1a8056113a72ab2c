// The runs that hollowmere-soak offers. Each prints what it found and returns true when all is
// well.
#pragma once

namespace hollowmere::soak {

struct Options {
  int count = 0;  // Steps, kills or actions.
  int seed = 1;   // The first one.
  int jobs = 1;
  bool verbose = false;
};

// Random play in games of kStepsPerSeed steps, each on a save of its own.
inline constexpr int kStepsPerSeed = 1000;
bool runRandomPlay(const Options& options);

// Kills a playing process kKillsPerSeed times on each save, and examines the save every time.
inline constexpr int kKillsPerSeed = 10;
bool runKills(const Options& options);

}  // namespace hollowmere::soak
