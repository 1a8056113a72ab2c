// The one random generator, which gives the same numbers on every standard library, and the ways
// the game draws from it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>

namespace hollowmere {

struct RandomSource {
  std::uint64_t state = 0;
  // Rolls that a test has fixed. They come first, each cut to the die it is asked for.
  std::deque<int> scripted;

  int roll(int sides);
};

void seedRandom(std::uint64_t seed);

// A whole number from 1 to `sides`; 0 when there are no sides.
int Random(int sides);

// A whole number from `low` to `high`; a `high` below `low` counts as `low`.
inline int rollBetween(int low, int high) {
  return low + Random(std::max(1, high - low + 1)) - 1;
}

inline int rollDice(int count, int sides) {
  int sum = 0;
  for (int die = 0; die < count; ++die) sum += Random(sides);
  return sum;
}

// One roll of 1 to 100, at most `percent`.
inline bool chance(double percent) {
  return Random(100) <= percent;
}

// One roll of 1 to `sides` that gives 1.
inline bool oneIn(int sides) {
  return Random(sides) == 1;
}

// One element of a list that is not empty, by a roll of 1 to its length.
const auto& pickOne(const auto& list) {
  return list[static_cast<std::size_t>(Random(static_cast<int>(std::size(list))) - 1)];
}

// A row of a table of odds: it takes the rolls above the row before it, up to `upTo`.
template <typename Result>
struct RollBand {
  int upTo;
  Result result;
};

// The result for a given roll; the last band takes whatever lies beyond the table.
template <typename Result, std::size_t Size>
const Result& bandOf(const RollBand<Result> (&table)[Size], int roll) {
  for (const RollBand<Result>& band : table) {
    if (roll <= band.upTo) return band.result;
  }
  return table[Size - 1].result;
}

// Rolls a die with as many sides as the table's last band reaches.
template <typename Result, std::size_t Size>
const Result& rollOn(const RollBand<Result> (&table)[Size]) {
  return bandOf(table, Random(table[Size - 1].upTo));
}

}  // namespace hollowmere
