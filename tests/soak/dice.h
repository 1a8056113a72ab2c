// The tester's own dice. They leave the game's generator alone, and a seed repeats their rolls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "shell/helpers/random.h"
#include "shell/helpers/types.h"

namespace hollowmere::soak {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : source_{.state = ~seed} {}

  int roll(int sides) { return source_.roll(sides); }
  int between(int low, int high) { return low + roll(high - low + 1) - 1; }
  bool oneIn(int sides) { return roll(sides) == 1; }
  // A copy of one element of a list that is not empty.
  auto pick(const auto& list) {
    return list[static_cast<std::size_t>(roll(static_cast<int>(std::size(list))) - 1)];
  }
  Point pointIn(Box box) {
    return {box.x + box.width * roll(99) / 100, box.y + box.height * roll(99) / 100};
  }

 private:
  RandomSource source_;
};

}  // namespace hollowmere::soak
