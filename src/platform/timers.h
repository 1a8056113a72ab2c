// Work that happens later: timers and tweens. Neither can be cancelled, so a callback captures ids
// and handles by value. Callbacks run in the order they fall due, and in the order they were
// started when they fall due together.
#pragma once

#include <functional>
#include <optional>

#include "platform/display.h"

namespace platform {

using Callback = std::function<void()>;

void after(double milliseconds, Callback callback);
// Calls back `count` times, the first time after one interval.
void repeat(double interval, int count, const Callback& callback);

// A linear change towards the given values, from whatever the object has when the delay is over.
struct Tween {
  double delay = 0;
  double time = 0;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
  bool removeAtEnd = false;
  // Runs even when the object has been removed meanwhile.
  Callback onComplete;
};

void tween(Node node, Tween change);

}  // namespace platform
