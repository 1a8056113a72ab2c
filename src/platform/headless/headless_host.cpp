/*
 * Runs a Device without a window. The services given to it at boot write sounds, opened addresses,
 * traces and problems into lists, which the take functions hand out and empty. Time stands still
 * until wait, settle or runNextTimer moves the scheduler on. Questions about the screen walk the
 * visible objects of the scene, and tapButton uses the same walk to find where to touch. Most
 * methods need a booted device; isRunning, fatalError, kill and the take functions work without
 * one.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace platform {
namespace {

// Nobody may be asking, as in a long run of the automatic player.
constexpr std::size_t kMostRemembered = 1000;

void remember(std::vector<std::string>& list, std::string_view entry) {
  // Dropping the older half at once, 500 of 1000, means that entries are not shifted on every
  // later call.
  if (list.size() == kMostRemembered) list.erase(list.begin(), list.begin() + kMostRemembered / 2);
  list.emplace_back(entry);
}

// A text's box has no width here, so one that starts on the left edge counts.
bool canBeSeen(Box box) {
  // The other three edges are strict: a box that starts at x = 320 or ends at y = 0 is out of
  // sight.
  return box.x + box.width >= 0 && box.x < kScreenWidth && box.y + box.height > 0 &&
         box.y < kScreenHeight;
}

std::optional<Shown> asText(const Placed& placed) {
  const DisplayObject& object = placed.object;
  // An empty text would only add a stray blank to screenText.
  if (object.kind != ObjectKind::Text || object.text.empty()) return std::nullopt;
  return Shown{object.text, {placed.at.x, placed.at.y, 0, object.height}, object.font.colour};
}

std::optional<Shown> asImage(const Placed& placed) {
  if (placed.object.kind != ObjectKind::Image) return std::nullopt;
  return Shown{placed.object.text, placed.box(), placed.object.tint};
}

std::optional<Shown> asButton(const Placed& placed) {
  const Control* control = placed.object.control.get();
  // Panels and covers take touches through a control without an id, and are not listed as buttons.
  if (!control || control->id.empty()) return std::nullopt;
  // The control's box is relative to its object, so it is shifted to where the object stands.
  return Shown{control->id, control->box.movedBy(placed.at), kWhite};
}

std::vector<Shown> collect(const Scene& scene, std::optional<Shown> (*describe)(const Placed&)) {
  std::vector<Shown> list;
  // The order of the visit is kept, back to front; tapButton relies on it.
  scene.forEachVisible([&](const Placed& placed) {
    std::optional<Shown> shown = describe(placed);
    if (shown && canBeSeen(shown->box)) list.push_back(std::move(*shown));
  });
  return list;
}

bool holds(const std::vector<Shown>& list, std::string_view name) {
  return std::ranges::find(list, name, &Shown::name) != list.end();
}

// Without fonts, every letter is taken to be half as wide as it is high.
double estimateTextWidth(const std::string& text, const TextStyle& style) {
  // "Hello" at size 12 comes to 5 * 12 / 2 = 30.
  return static_cast<double>(text.size()) * style.size / 2;
}

}  // namespace

// Belongs to the host, not the device: entries can still be taken after kill, and a later boot
// adds to them.
struct HeadlessHost::Record {
  std::vector<std::string> sounds;
  std::vector<std::string> urls;
  std::vector<std::string> traces;
  std::vector<std::string> problems;
};

HeadlessHost::HeadlessHost() : record_(std::make_unique<Record>()) {}
// Defined where Record and Device are complete, as their unique_ptrs require. Members are
// destroyed in reverse order, so the device goes before the record that its services refer to.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::boot(const HostOptions& options, std::int64_t clockSeconds,
                        const Callback& entry) {
  // The old device has to go first, or it would still exist while the new one is being built.
  kill();
  Record& record = *record_;
  device_ = std::make_unique<Device>(
      options,
      HostServices{
          .clockSeconds = [clockSeconds] { return clockSeconds; },
          .playSound = [&record](const std::string& path,
                                 std::optional<int>) { remember(record.sounds, path); },
          .openUrl = [&record](const std::string& url) { remember(record.urls, url); },
          .trace = [&record](std::string_view line) { remember(record.traces, line); },
          .textWidth = estimateTextWidth,
          .noteProblem = [&record](const std::string& what) { remember(record.problems, what); }});
  // Starting is a separate step, so device_ is already set when `entry` runs and may call this
  // host.
  device_->start(entry);
}

void HeadlessHost::kill() {
  device_.reset();
}

void HeadlessHost::quit() {
  // The application hears of the exit while its device still exists; kill alone sends nothing.
  device_->send(SystemEvent::Exit);
  kill();
}

void HeadlessHost::suspend() {
  device_->suspend();
}
void HeadlessHost::resume() {
  device_->resume();
}
bool HeadlessHost::isRunning() const {
  // After a fatal error the device stays, so its screen and message can still be read.
  return device_ && device_->fatalError.empty();
}
std::string HeadlessHost::fatalError() const {
  return device_ ? device_->fatalError : "";
}

void HeadlessHost::run(const Callback& step) {
  device_->dispatch(step);
}

void HeadlessHost::rest() {
  device_->rest();
}

void HeadlessHost::wait(double milliseconds) {
  if (device_->suspended) return;
  // Taken before settle, which moves the clock.
  const double end = now() + milliseconds;
  // With timers at 30 and 80, wait(50) from 0 runs the first here, and the last call covers the
  // stretch from 30 to 50. The rest between them stands for the sleep after the last timer, as
  // runNextTimer rests only before one.
  settle(milliseconds);
  rest();
  device_->runTimersUntil(end);
}

bool HeadlessHost::runNextTimer() {
  const std::optional<double> due = device_->scheduler.nextDue();
  if (!due || device_->suspended) return false;
  rest();
  // The clock must reach the due time before the scheduler is asked for what is due.
  device_->scheduler.setTime(*due);
  device_->dispatch(device_->scheduler.takeDue());
  return true;
}

bool HeadlessHost::settle(double limit) {
  const double end = now() + limit;
  while (const std::optional<double> due = device_->scheduler.nextDue()) {
    // A timer exactly at the limit still runs. With a later one the clock stays at the last timer
    // run, not at the limit. A suspended device also ends the loop here, which would otherwise
    // spin forever.
    if (*due > end || !runNextTimer()) return false;
  }
  return true;
}

bool HeadlessHost::hasPendingTimers() const {
  return device_->scheduler.nextDue().has_value();
}
double HeadlessHost::now() const {
  return device_->scheduler.now();
}

void HeadlessHost::touch(TouchPhase phase, Point at) {
  device_->touch({phase, at});
}

void HeadlessHost::tap(Point at) {
  touch(TouchPhase::Began, at);
  touch(TouchPhase::Ended, at);
}

bool HeadlessHost::tapButton(std::string_view id) {
  const std::vector<Shown> all = buttons();
  // Searched from the end because the last match is the one in front.
  const auto topmost = std::ranges::find(all.rbegin(), all.rend(), id, &Shown::name);
  if (topmost == all.rend()) return false;
  // This is an ordinary touch, so true means that the button was found, not that its handler ran.
  tap(topmost->box.centre());
  return true;
}

bool HeadlessHost::answerAlert(std::string_view caption) {
  return tapButton("alert-" + std::string(caption));
}

void HeadlessHost::typeText(std::string_view text) {
  device_->typeText(text);
}
void HeadlessHost::pressBackspace() {
  device_->pressBackspace();
}
void HeadlessHost::pressReturn() {
  device_->pressReturn();
}

std::vector<Shown> HeadlessHost::texts() const {
  return collect(device_->scene, asText);
}
std::vector<Shown> HeadlessHost::images() const {
  return collect(device_->scene, asImage);
}
std::vector<Shown> HeadlessHost::buttons() const {
  return collect(device_->scene, asButton);
}

std::string HeadlessHost::screenText() const {
  std::string all;
  for (const Shown& text : texts()) all += (all.empty() ? "" : " ") + text.name;
  return all;
}

bool HeadlessHost::showsText(std::string_view part) const {
  // The search runs over the joined texts, so a match may span two neighbouring ones.
  return screenText().find(part) != std::string::npos;
}

bool HeadlessHost::showsImage(std::string_view path) const {
  // Unlike showsText, this needs the whole name to match.
  return holds(images(), path);
}
bool HeadlessHost::hasButton(std::string_view id) const {
  return holds(buttons(), id);
}

std::optional<Alert> HeadlessHost::openAlert() const {
  if (device_->alerts.empty()) return std::nullopt;
  return device_->alerts.front();
}

bool HeadlessHost::isServiceViewOpen() const {
  // Closing a view clears this layer, so any child means that one is open.
  return !device_->scene.layers().service.children().empty();
}

std::size_t HeadlessHost::displayObjectCount() const {
  return device_->scene.size();
}

std::vector<std::string> HeadlessHost::takeSounds() {
  return std::exchange(record_->sounds, {});
}
std::vector<std::string> HeadlessHost::takeOpenedUrls() {
  return std::exchange(record_->urls, {});
}
std::vector<std::string> HeadlessHost::takeTraces() {
  return std::exchange(record_->traces, {});
}

std::vector<std::string> HeadlessHost::takeProblems() {
  // Whatever ran outside a callback has not been heard of yet.
  if (device_) device_->commit();
  return std::exchange(record_->problems, {});
}

}  // namespace platform
