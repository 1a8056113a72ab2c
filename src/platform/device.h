// The device as the hosts see it: the state behind the platform's free functions, and the event
// loop's rule that every callback is one transaction. A host makes one device, moves its clock and
// feeds it input; the game never includes this header.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/alerts.h"
#include "platform/database.h"
#include "platform/game_service.h"
#include "platform/host_options.h"
#include "platform/resource_files.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/system.h"

namespace platform {

// What only a host can do.
struct HostServices {
  std::function<std::int64_t()> clockSeconds;
  std::function<void(const std::string& path, std::optional<int> milliseconds)> playSound;
  std::function<void(const std::string& url)> openUrl;
  std::function<void(std::string_view line)> trace;
  std::function<double(const std::string& text, const TextStyle& style)> textWidth;
  // A failed statement or a missing file.
  std::function<void(const std::string& what)> noteProblem;
};

struct TouchState {
  std::function<void(const TouchEvent&)> listener;
  bool fingerDown = false;
  // The control that the finger came down on, and its place on the screen then.
  std::optional<Node> held;
  Box heldBox;
};

struct TextFieldState {
  Node label;
  double width = 0;
  std::string text;
  std::size_t longest = 0;  // In characters.
  bool focused = false;
  std::function<void(InputPhase)> listener;
};

struct Device {
  Device(HostOptions hostOptions, HostServices hostServices);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  // Runs one callback and commits what it wrote. After a fatal error nothing runs any more.
  void dispatch(const Callback& callback);
  // Runs the application's entry, then tells it that it has started.
  void start(const Callback& entry);
  // Moves the clock and runs every timer that is due by then.
  void runTimersUntil(double time);
  void send(SystemEvent event);
  // Cancels a touch under way and tells the application. The host stops the clock until `resume`.
  void suspend();
  void resume();
  void commit();
  // For a host that has nothing to do: looks after the save, unless a timer is about to fall due.
  void rest();
  // Ends the application: the save stays as it was after the last whole callback.
  void fail(const std::string& message);

  void touch(const TouchEvent& event);
  void typeText(std::string_view typed);
  void pressBackspace();
  void pressReturn();

  HostOptions options;
  HostServices host;
  ResourceFiles files;
  Scene scene;
  Scheduler scheduler;
  TouchState touches;
  TextFieldState textField;
  std::deque<Alert> alerts;
  std::function<void(SystemEvent)> systemListener;
  std::function<void()> commitListener;
  bool suspended = false;

  std::unique_ptr<Database> save;
  std::unique_ptr<Database> shipped;
  std::unique_ptr<Database> serviceRecords;
  std::vector<Achievement> achievements;
  double bannersEnd = 0;

  std::string fatalError;

 private:
  // Ends the application when the save can no longer be written.
  void checkSave();
};

// The device that is switched on.
Device& device();

}  // namespace platform
