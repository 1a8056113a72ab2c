// The game's ways of rounding.
#pragma once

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

}  // namespace hollowmere
