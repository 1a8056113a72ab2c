/*
 * Holds the one device and makes a callback a transaction. Timers, touches and system events reach
 * the application through dispatch, which runs the callback and then commits the databases. When
 * the save or the shipped content fails, fail keeps the first message; from then on dispatch runs
 * nothing and commit rolls back.
 */
#include "platform/device.h"

#include <fmt/format.h>

#include <cassert>
#include <utility>

namespace platform {
namespace {

// About a frame. A fight leaves no longer pause between its steps.
constexpr double kShortestRest = 15;

Device* switchedOn = nullptr;

}  // namespace

Device& device() {
  assert(switchedOn != nullptr);
  return *switchedOn;
}

// `files` is built from the member, as the parameter has been moved from; `options` must stay
// declared before it.
Device::Device(HostOptions hostOptions, HostServices hostServices)
    : options(std::move(hostOptions)), host(std::move(hostServices)), files(options.resourceDirs) {
  assert(switchedOn == nullptr);
  switchedOn = this;
  // When this fails, opening the save says why.
  std::error_code ignored;
  std::filesystem::create_directories(options.saveDir, ignored);
}

Device::~Device() {
  switchedOn = nullptr;
}

void Device::dispatch(const Callback& callback) {
  if (!fatalError.empty()) return;
  callback();
  commit();
}

void Device::start(const Callback& entry) {
  dispatch(entry);
  send(SystemEvent::Start);
}

void Device::runTimersUntil(double time) {
  // The clock moves first, then each due timer gets a dispatch and so a commit of its own. An
  // empty callback from takeDue ends the loop.
  scheduler.setTime(time);
  while (const Callback due = scheduler.takeDue()) dispatch(due);
}

void Device::send(SystemEvent event) {
  if (systemListener) dispatch([&] { systemListener(event); });
}

void Device::suspend() {
  // Comes first, so that a held control is let go before the application hears of the suspension.
  touch({TouchPhase::Cancelled, {}});
  suspended = true;
  send(SystemEvent::Suspend);
}

void Device::resume() {
  suspended = false;
  send(SystemEvent::Resume);
}

void Device::commit() {
  if (commitListener && save && fatalError.empty()) commitListener();
  if (shipped && !shipped->fatalError().empty()) {
    fail(fmt::format("The game's content cannot be read: {}.", shipped->fatalError()));
  }
  // The save comes first: when its commit fails, checkSave sets fatalError and the databases after
  // it are rolled back.
  for (Database* database : {save.get(), shipped.get(), serviceRecords.get()}) {
    if (!database) continue;
    if (fatalError.empty()) {
      database->commit();
    } else {
      database->rollBack();
    }
    for (const std::string& failure : database->takeFailures()) host.noteProblem(failure);
    checkSave();
  }
}

void Device::rest() {
  const std::optional<double> due = scheduler.nextDue();
  // A timer due at 110 with the clock at 100 leaves 10, less than 15, so the checkpoint waits.
  if (!save || !fatalError.empty() || (due && *due - scheduler.now() < kShortestRest)) return;
  save->checkpointIfDue();
  checkSave();
}

void Device::checkSave() {
  if (!save || save->fatalError().empty()) return;
  fail(fmt::format("The game cannot be saved in {}: {}.", options.saveDir.string(),
                   save->fatalError()));
}

void Device::fail(const std::string& message) {
  if (fatalError.empty()) fatalError = message;
}

Database* openSave(std::string_view name) {
  Device& on = device();
  const std::string path = (on.options.saveDir / name).string();
  auto save = std::make_unique<Database>(path, Database::Access::ReadWrite);
  if (!save->fatalError().empty()) {
    on.fail(fmt::format("The save {} cannot be used: {}.", path, save->fatalError()));
    return nullptr;
  }
  on.save = std::move(save);
  return on.save.get();
}

Database* openShippedDatabase(std::string_view path) {
  Device& on = device();
  const std::optional<std::string>& file = on.files.find(path);
  if (!file) {
    on.fail(fmt::format("The game's content ({}) is missing.", path));
    return nullptr;
  }
  // Kept even when it fails to open, so that the next commit finds its error and ends the
  // application. A failed save is not kept, which is why openSave reports the error itself.
  on.shipped = std::make_unique<Database>(*file, Database::Access::ReadOnly);
  return on.shipped->fatalError().empty() ? on.shipped.get() : nullptr;
}

void commitEarly() {
  device().commit();
}

void setCommitListener(std::function<void()> listener) {
  device().commitListener = std::move(listener);
}

}  // namespace platform
