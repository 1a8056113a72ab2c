// The clock's side of timers and tweens: what is due when, and the tweens under way. The host moves
// the clock and the device runs what falls due.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/timers.h"

namespace platform {

class Scheduler {
 public:
  double now() const { return now_; }
  // Moves the clock forward and the running tweens with it.
  void setTime(double time);

  void add(double delay, Callback callback);
  void addTween(Node node, Tween change);

  std::optional<double> nextDue() const;
  // The earliest callback that is due; an empty one when none is.
  Callback takeDue();
  bool isAnimating() const { return !running_.empty(); }

 private:
  struct Motion;

  double now_ = 0;
  std::multimap<double, Callback> timers_;
  std::vector<std::shared_ptr<Motion>> running_;
};

}  // namespace platform
