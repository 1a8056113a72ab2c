/*
 * Turns the command line into host options and hands the game's entry to the window host, whose
 * result becomes the exit status.
 */
#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "platform/host_options.h"
#include "platform/sdl/window_host.h"
#include "shell/launch/startup.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const platform::CommandLine line = platform::parseCommandLine(arguments);
  // Comes before help: a faulty line ends with 2 even if it also asks for help.
  if (!line.error.empty()) {
    fmt::print(stderr, "hollowmere: {}\n{}", line.error, platform::usage());
    return 2;
  }
  if (line.wantsHelp) {
    fmt::print("{}", platform::usage());
    return 0;
  }
  return platform::runInWindow("Hollowmere 2", line.options, hollowmere::launchGame);
}
