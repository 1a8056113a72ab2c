/*
 * Drives the application on one thread through a loop that runs the timers now due, paints if a
 * frame is wanted, and then waits inside SDL for input or the next deadline. Input becomes calls
 * on the device, whose callbacks change the scene that the painter draws. The device reaches
 * sound, text measuring and the clock through callbacks that point back into the host. Two clocks
 * are in use: real time paces the frames, and game time, which leaves out suspended spells, paces
 * the timers. The window and renderer are destroyed before SDL itself is shut down.
 */
#include "platform/sdl/window_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/device.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/speaker.h"

namespace platform {
namespace {

constexpr double kFrameTime = 1000.0 / 60;
constexpr double kLongestSleep = 1000;
constexpr double kFatalMessageTime = 4000;
constexpr double kLargestScale = 2;

// A steady clock in milliseconds, so changing the system's time of day can't make timers jump.
// Only differences between two readings mean anything.
double realTime() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceStart).count();
}

WindowPtr openWindow(const std::string& title) {
  // SDL reads this hint while it starts its video part, so it has to be set before SDL_Init().
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // X11 takes our pixels as they are; left to itself SDL would load OpenGL just to pass them on.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The smallest of three ratios wins, which keeps the screen's proportions and fits the window
  // into the usable desktop. With room for 1.5 screens in height and 3 in width the scale is 1.5;
  // with more room it stops at 2. If the bounds can't be read, it stays 2.
  double scale = kLargestScale;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    scale = std::min({scale, room.w / double{kScreenWidth}, room.h / double{kScreenHeight}});
  }
  return WindowPtr(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(kScreenWidth * scale),
                                    static_cast<int>(kScreenHeight * scale),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// SDL falls back on a driver that shows nothing when there is no display.
bool isHiddenByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A hidden driver that the environment variable asks for is accepted, so runs without a display
  // remain possible on request.
  return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

class WindowHost {
 public:
  WindowHost(SDL_Window* window, SDL_Renderer* renderer, const HostOptions& options,
             double launchTime)
      : window_(window),
        device_(options, services()),
        painter_(renderer, device_.files),
        clockStart_(launchTime) {}

  int run(const Callback& entry) {
    device_.start(entry);
    while (!closing_ && device_.fatalError.empty()) {
      // Timers run before painting, so the frame already shows what they changed.
      if (!device_.suspended) device_.runTimersUntil(gameTime());
      followKeyboardFocus();
      paintIfDue();
      device_.rest();
      handleEvents(timeToSleep());
    }
    // The application hears of its exit after a fatal error too, and before the message is shown.
    device_.send(SystemEvent::Exit);
    if (device_.fatalError.empty()) return EXIT_SUCCESS;
    showFatalError();
    return EXIT_FAILURE;
  }

 private:
  HostServices services() {
    // These callbacks keep `this`, so the host must stay at one address for as long as the device
    // may call them.
    return {.clockSeconds = [] { return std::int64_t{std::time(nullptr)}; },
            .playSound =
                [this](const std::string& path, std::optional<int> milliseconds) {
                  speaker_.play(device_.files.find(path).value_or(""), milliseconds);
                },
            .openUrl = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
            .trace =
                [](std::string_view line) {
                  std::puts(std::string(line).c_str());
                  std::fflush(stdout);
                },
            .textWidth = [this](const std::string& text,
                                const TextStyle& style) { return painter_.textWidth(text, style); },
            .noteProblem = [](const std::string& what) { SDL_Log("%s", what.c_str()); }};
  }

  // The game's clock stands still while it is suspended.
  double gameTime() const { return (device_.suspended ? suspendedAt_ : realTime()) - clockStart_; }

  bool wantsFrame() const {
    return !device_.suspended &&
           (exposed_ || device_.scene.hasChanged() || device_.scheduler.isAnimating());
  }

  void paintIfDue() {
    if (!wantsFrame() || realTime() < nextFrame_) return;
    // Frames keep their beat when slightly late: due at 100 and painted at 103, the next is due at
    // 116.7. After a long idle time the old beat is dropped: painted at 200, the next is due at
    // 208.3, so missed frames are not made up in a burst.
    nextFrame_ = std::max(nextFrame_, realTime() - kFrameTime / 2) + kFrameTime;
    exposed_ = false;
    device_.scene.takeChanged();
    painter_.paint(device_.scene);
  }

  double timeToSleep() const {
    double sleep = kLongestSleep;
    // Timer deadlines are in game time and frame deadlines in real time, so each is compared with
    // its own clock. While suspended neither counts, and the wait is the full kLongestSleep. The
    // result is negative when something is overdue.
    if (const std::optional<double> due = device_.scheduler.nextDue(); due && !device_.suspended) {
      sleep = std::min(sleep, *due - gameTime());
    }
    if (wantsFrame()) sleep = std::min(sleep, nextFrame_ - realTime());
    return sleep;
  }

  void followKeyboardFocus() const {
    // SDL is called only when its state differs from the text field's, as this runs on each turn
    // of the loop.
    if (device_.textField.focused == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (device_.textField.focused) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }

  void handleEvents(double longestWait) {
    SDL_Event event;
    // Rounding up keeps the wait from ending just before a deadline: 0.3 ms becomes 1, where 0
    // would make the loop spin. An overdue deadline becomes 0, which just polls.
    const int wait = static_cast<int>(std::ceil(std::max(longestWait, 0.0)));
    if (SDL_WaitEventTimeout(&event, wait) == 0) return;
    // Timers that the input starts count from now, not from when the wait began.
    if (!device_.suspended) device_.runTimersUntil(gameTime());
    // The first event came from the wait; the rest of the queue is emptied before the next paint,
    // so a burst of mouse moves costs one frame.
    do {
      handle(event);
    } while (SDL_PollEvent(&event) != 0);
    // What the input has shown, such as a level's announcement, comes before its timers' work.
    paintIfDue();
  }

  // SDL reports a finger as the left mouse button too.
  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closing_ = true; break;
      case SDL_WINDOWEVENT: handleWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
              {event.button.x, event.button.y});
        break;
      case SDL_MOUSEMOTION: touch(TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
      case SDL_TEXTINPUT: device_.typeText(event.text.text); break;
      case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
      default: break;
    }
  }

  void handleKey(SDL_Keycode key) {
    // Key repeats are not filtered out, so holding Backspace goes on erasing.
    if (key == SDLK_BACKSPACE) device_.pressBackspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) device_.pressReturn();
  }

  void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: resume(); break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
      default: break;
    }
  }

  void touch(TouchPhase phase, Point inWindow) {
    PixelSize size;
    // Mouse positions come in window units, not pixels, so the window's size is the right divisor
    // on high-density displays too. In a window twice as wide as the screen, x 300 becomes 150.
    SDL_GetWindowSize(window_, &size.width, &size.height);
    device_.touch(
        {phase,
         {inWindow.x * kScreenWidth / size.width, inWindow.y * kScreenHeight / size.height}});
  }

  void suspend() {
    if (device_.suspended) return;
    // Recorded before the device is told, because gameTime() reads it once the device counts as
    // suspended.
    suspendedAt_ = realTime();
    device_.suspend();
  }

  void resume() {
    if (!device_.suspended) return;
    clockStart_ += realTime() - suspendedAt_;
    exposed_ = true;
    device_.resume();
  }

  // Stays until a tap, but no longer than a few seconds.
  void showFatalError() {
    fmt::print(stderr, "hollowmere: {}\n", device_.fatalError);
    device_.alerts.clear();
    showAlert({.title = "The game has to close", .message = device_.fatalError});
    const double end = realTime() + kFatalMessageTime;
    // Zeroed because the loop tests its type before any event has arrived.
    SDL_Event event{};
    while (!closing_ && realTime() < end && event.type != SDL_MOUSEBUTTONDOWN) {
      painter_.paint(device_.scene);
      if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) closing_ = true;
    }
  }

  SDL_Window* window_;
  Speaker speaker_;
  // Members are built in this order and destroyed in reverse: the painter needs the device's
  // files, and the speaker must outlive the device that plays through it.
  Device device_;
  Painter painter_;
  double clockStart_;
  double suspendedAt_ = 0;
  double nextFrame_ = 0;
  bool exposed_ = true;
  bool closing_ = false;
};

int openAndRun(const std::string& title, const HostOptions& options, const Callback& entry) {
  // The game's clock starts here, so that its first wait passes while the window opens.
  const double launchTime = realTime();
  const WindowPtr window = openWindow(title);
  // Every picture is copied one to one, which software does quickly on any machine.
  const RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)
                                    : nullptr);
  // The renderer is tested first: if SDL failed to start there is no current driver, and
  // isHiddenByAccident() would read a null name.
  if (!renderer || isHiddenByAccident()) {
    fmt::print(stderr, "hollowmere: No window can be opened: {}.\n",
               renderer ? "there is no display" : SDL_GetError());
    return EXIT_FAILURE;
  }
  return WindowHost(window.get(), renderer.get(), options, launchTime).run(entry);
}

}  // namespace

// Signals are settled before SDL starts, since it looks at their handling then. openAndRun() is a
// separate function so that its window and renderer are gone before SDL_Quit().
int runInWindow(const std::string& title, const HostOptions& options, const Callback& entry) {
  // A limit on file sizes is one more kind of full disk: the write fails, and that is reported.
  std::signal(SIGXFSZ, SIG_IGN);
  // SDL leaves an ignored signal alone, and a shell starts background jobs with SIGINT ignored.
  std::signal(SIGINT, SIG_DFL);
  const int exitCode = openAndRun(title, options, entry);
  SDL_Quit();
  return exitCode;
}

}  // namespace platform
