/*
 * Keeps one generator in `game.random`, so a seed settles the rolls that follow.
 */
#include "shell/helpers/random.h"

#include <algorithm>

#include "shell/store/game_state.h"

namespace hollowmere {

int RandomSource::roll(int sides) {
  if (!scripted.empty()) {
    const int fixed = scripted.front();
    scripted.pop_front();
    // A scripted 9 on a six-sided die gives 6, and `state` stays untouched.
    return std::clamp(fixed, 1, sides);
  }
  // SplitMix64. With 64 bits to a roll, the remainder favours no side measurably.
  state += 0x9E3779B97F4A7C15;
  std::uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  return static_cast<int>(bits % static_cast<std::uint64_t>(sides)) + 1;
}

void seedRandom(std::uint64_t seed) {
  // Replaces the whole source, so scripted rolls still waiting are dropped too.
  game.random = {.state = seed};
}

int Random(int sides) {
  return sides > 0 ? game.random.roll(sides) : 0;
}

}  // namespace hollowmere
