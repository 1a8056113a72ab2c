// The host without a window, for tests, the automatic player and benchmarks. It runs the same
// display list, controls and loop as the window, on a clock that jumps to the next timer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/alerts.h"
#include "platform/controls.h"
#include "platform/host_options.h"
#include "platform/timers.h"

namespace platform {

struct Device;

// An image, a text or a button as it stands on the screen.
struct Shown {
  std::string name;  // The image's path, the text, or the button's id.
  Box box;           // A text has no width: x is the point it is aligned on.
  Rgba colour;
};

class HeadlessHost {
 public:
  HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  virtual ~HeadlessHost();

  // Switches a fresh device on and runs `entry` as its first callback.
  void boot(const HostOptions& options, std::int64_t clockSeconds, const Callback& entry);
  // Switches it off without a word to the application.
  void kill();
  void quit();
  // No time passes between these two.
  void suspend();
  void resume();
  bool isRunning() const;
  // Why the application had to end; "" when it did not.
  std::string fatalError() const;

  // Runs `step` as one callback of the loop, with its commit.
  void run(const Callback& step);
  // What the loop does before it sleeps. Letting time pass includes it.
  void rest();
  void wait(double milliseconds);
  // Jumps to the next timer and runs it; false when there is none.
  bool runNextTimer();
  // Lets time pass until no timer is left, or `limit` has passed; true in the first case.
  bool settle(double limit = 60'000);
  bool hasPendingTimers() const;
  double now() const;

  void touch(TouchPhase phase, Point at);
  void tap(Point at);
  // Taps the middle of the topmost button with this id; false when there is none.
  bool tapButton(std::string_view id);
  // Taps the open alert's button with this caption; false when there is none.
  bool answerAlert(std::string_view caption);
  void typeText(std::string_view text);
  void pressBackspace();
  void pressReturn();

  // What can be seen, back to front.
  std::vector<Shown> texts() const;
  std::vector<Shown> images() const;
  std::vector<Shown> buttons() const;
  // All texts joined by blanks, so that a wrapped sentence reads as one.
  std::string screenText() const;
  bool showsText(std::string_view part) const;
  bool showsImage(std::string_view path) const;
  bool hasButton(std::string_view id) const;
  std::optional<Alert> openAlert() const;
  // A view of the game service covers the game; its button has the id "service_done".
  bool isServiceViewOpen() const;
  std::size_t displayObjectCount() const;

  // Each gives what has happened since it was last asked.
  std::vector<std::string> takeSounds();
  std::vector<std::string> takeOpenedUrls();
  std::vector<std::string> takeTraces();
  // Failed statements and missing files.
  std::vector<std::string> takeProblems();

 private:
  struct Record;
  std::unique_ptr<Record> record_;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
