// The host with a real window: the mouse or a touch is the finger, minimising is suspend, and
// closing the window, SIGTERM and SIGINT are exit. It sleeps until something is due and draws only
// when something has changed.
#pragma once

#include <string>

#include "platform/host_options.h"
#include "platform/timers.h"

namespace platform {

// Runs the application from `entry` until it ends, and returns the process's exit code.
int runInWindow(const std::string& title, const HostOptions& options, const Callback& entry);

}  // namespace platform
