// How a check ends a run. The process of that seed prints the fault and fails.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace hollowmere::soak {

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool holds, const std::string& otherwise) {
  if (!holds) throw Fault(otherwise);
}

inline void requireNone(const std::vector<std::string>& faults) {
  if (!faults.empty()) throw Fault(faults.front());
}

}  // namespace hollowmere::soak
