/*
 * Turns the program's arguments into options and finds the default places for the save and the
 * resources. Parsing starts from complete defaults and each option overwrites its own field, so
 * the last of several wins. Errors are returned in the result, and the caller decides what to
 * print.
 */
#include "platform/host_options.h"

#include <fmt/format.h>

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<DeviceProfile> profileNamed(std::string_view name) {
  if (name == "phone") return DeviceProfile::Phone;
  if (name == "ipad") return DeviceProfile::IPad;
  if (name == "android") return DeviceProfile::Android;
  return std::nullopt;
}

fs::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives a null pointer, which must not reach the path.
  return value ? value : "";
}

fs::path defaultSaveDir() {
  const fs::path dataHome = fromEnvironment("XDG_DATA_HOME");
  // An unset or relative XDG_DATA_HOME is passed over; with HOME at /home/me the save goes to
  // /home/me/.local/share/hollowmere2.
  return (dataHome.is_absolute() ? dataHome : fromEnvironment("HOME") / ".local/share") /
         "hollowmere2";
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line{
      .options = {.saveDir = defaultSaveDir(), .resourceDirs = {shippedResourceDir()}}};
  // The body advances `next` itself, once for the option and once more for its value. The first
  // error ends the loop.
  for (std::size_t next = 0; next < arguments.size() && line.error.empty();) {
    const std::string_view option = arguments[next++];
    if (option == "--help") {
      line.wantsHelp = true;
    } else if (option != "--device" && option != "--save-dir") {
      line.error = fmt::format("unknown option '{}'", option);
    } else if (next == arguments.size() || arguments[next].empty()) {
      // The end is tested before the value is read. An empty value counts as missing.
      line.error = fmt::format("{} needs a value", option);
    } else if (const std::string_view value = arguments[next++]; option == "--save-dir") {
      line.options.saveDir = value;
    } else if (const auto profile = profileNamed(value)) {
      line.options.profile = *profile;
    } else {
      line.error = fmt::format("unknown device '{}'", value);
    }
  }
  return line;
}

std::string_view usage() {
  return R"(Usage: hollowmere [OPTION]...

  --device phone|ipad|android  the device to stand in for (default: phone)
  --save-dir DIR               where the save lives (default: $XDG_DATA_HOME/hollowmere2)
  --help                       show this text
)";
}

fs::path shippedResourceDir() {
  // With an error code these calls do not throw; a failure just leads on to the last line.
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  if (fs::is_directory(folder / "resources", ignored)) return folder / "resources";
  // A program in /usr/bin finds /usr/share/hollowmere2.
  return folder.parent_path() / "share" / "hollowmere2";
}

}  // namespace platform
