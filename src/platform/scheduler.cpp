/*
 * Runs timers and tweens on one clock that moves only when told. Timers are ordered by due time;
 * setTime advances the clock and the running tweens, while callbacks wait until they are collected
 * through takeDue. A tween is built on the same timers: one starts it if it is delayed, and
 * another ends it, sets the final values and calls onComplete.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device.h"

namespace platform {

struct Scheduler::Motion {
  Node node;
  Tween change;
  double startTime = 0;
  Point fromPosition;
  Point fromSize;
  double fromAlpha = 0;

  void begin() {
    fromPosition = node.position();
    fromAlpha = node.alpha();
    if (change.width || change.height) fromSize = {node.width(), node.height()};
  }

  void show(double share) const {
    // An unset target keeps the node's present value, so tweens of different properties can share
    // a node. At a share of 0.25, going from 10 to 30 gives 15.
    const auto between = [share](double from, std::optional<double> to, double present) {
      return to ? std::lerp(from, *to, share) : present;
    };
    node.setPosition({between(fromPosition.x, change.x, node.position().x),
                      between(fromPosition.y, change.y, node.position().y)});
    node.setAlpha(between(fromAlpha, change.alpha, node.alpha()));
    if (change.width || change.height) {
      node.setSize(between(fromSize.x, change.width, node.width()),
                   between(fromSize.y, change.height, node.height()));
    }
  }
};

void Scheduler::setTime(double time) {
  if (time <= now_) return;
  now_ = time;
  for (const auto& motion : running_) {
    const double passed = now_ - motion->startTime;
    // A time of 0 falls to the second branch, so nothing is divided by it.
    motion->show(passed < motion->change.time ? passed / motion->change.time : 1);
  }
}

void Scheduler::add(double delay, Callback callback) {
  timers_.emplace(now_ + std::max(delay, 0.0), std::move(callback));
}

void Scheduler::addTween(Node node, Tween change) {
  const double delay = std::max(change.delay, 0.0);
  const double time = std::max(change.time, 0.0);
  const auto motion = std::make_shared<Motion>(
      Motion{.node = node, .change = std::move(change), .startTime = now_ + delay});
  const auto start = [this, motion] {
    motion->begin();
    running_.push_back(motion);
  };
  if (delay > 0) {
    add(delay, start);
  } else {
    start();
  }
  // With a delay but no time, both timers have the same key; a multimap keeps equal keys in
  // insertion order, so the start still runs before the end.
  add(delay + time, [this, motion] {
    std::erase(running_, motion);
    motion->show(1);
    if (motion->change.removeAtEnd) motion->node.remove();
    if (motion->change.onComplete) motion->change.onComplete();
  });
}

std::optional<double> Scheduler::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first;
}

Callback Scheduler::takeDue() {
  if (timers_.empty() || timers_.begin()->first > now_) return {};
  return std::move(timers_.extract(timers_.begin()).mapped());
}

void after(double milliseconds, Callback callback) {
  // An empty callback is dropped, because takeDue returns an empty one to say that nothing is due.
  if (callback) device().scheduler.add(milliseconds, std::move(callback));
}

// All calls are due from the start, so that a late one does not delay the rest.
void repeat(double interval, int count, const Callback& callback) {
  for (int call = 1; call <= count; ++call) after(call * interval, callback);
}

void tween(Node node, Tween change) {
  device().scheduler.addTween(node, std::move(change));
}

}  // namespace platform
