/*
 * Answers the application's questions about the device by passing them to the current device(),
 * its options, its file finder or its host callbacks. No state is kept here, so a device must
 * exist before any of these functions is called. Shipped files are looked up through
 * resourcePath(), and failed lookups go to reportMissingFile().
 */
#include "platform/system.h"

#include <sys/xattr.h>

#include <fstream>
#include <utility>

#include "platform/device.h"

namespace platform {

std::string deviceModel() {
  switch (device().options.profile) {
    case DeviceProfile::IPad: return "iPad";
    case DeviceProfile::Android: return "Android Phone";
    case DeviceProfile::Phone: break;
  }
  return "Phone";
}

std::string platformName() {
  return device().options.profile == DeviceProfile::Android ? "Android" : "Phone OS";
}

std::int64_t clockSeconds() {
  return device().host.clockSeconds();
}

std::optional<std::string> resourcePath(std::string_view path) {
  return device().files.find(path);
}

std::optional<std::vector<std::string>> readResourceLines(std::string_view path) {
  // A path that isn't found and a file that can't be opened end in the same report. An empty file
  // is no failure: it gives an empty list.
  std::ifstream file(resourcePath(path).value_or(""));
  if (!file) {
    reportMissingFile(path);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Files with Windows line ends give the same lines as others.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void reportMissingFile(std::string_view path) {
  device().host.noteProblem("missing file: " + std::string(path));
}

void excludeFromBackup(std::string_view name) {
  const std::filesystem::path path = device().options.saveDir / name;
  std::error_code ignored;
  // An attribute needs a file to sit on, so a missing one is created empty first.
  if (!std::filesystem::exists(path, ignored)) std::ofstream{path};
  // The desktop's convention for it; a file system without attributes just says no.
  constexpr std::string_view kNo = "false";
  setxattr(path.c_str(), "user.xdg.robots.backup", kNo.data(), kNo.size(), 0);
}

void openUrl(std::string_view address) {
  if (address.find("://") != std::string_view::npos) {
    device().host.openUrl(std::string(address));
  } else if (const auto file = resourcePath(address)) {
    device().host.openUrl("file://" + *file);
  } else {
    reportMissingFile(address);
  }
}

void trace(std::string_view line) {
  device().host.trace(line);
}

void setSystemListener(std::function<void(SystemEvent)> listener) {
  device().systemListener = std::move(listener);
}

}  // namespace platform
