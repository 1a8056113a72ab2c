// The game's ways of rounding.
#pragma once

#include <algorithm>
#include <cmath>

namespace hollowmere {

inline int roundDown(double value) {
  return static_cast<int>(std::floor(value));
}
inline int roundHalfUp(double value) {
  return roundDown(value + 0.5);
}
inline int percentOf(double value, double percent) {
  return roundHalfUp(value * percent / 100);
}
// The same, but at least 1.
inline int shareOf(double value, double percent) {
  return std::max(percentOf(value, percent), 1);
}

// -1, 0 or 1.
inline int sign(int value) {
  return std::clamp(value, -1, 1);
}

}  // namespace hollowmere
