// What a host is told about the device that it stands in for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DeviceProfile { Phone, IPad, Android };

struct HostOptions {
  DeviceProfile profile = DeviceProfile::Phone;
  std::filesystem::path saveDir;
  // Searched in order.
  std::vector<std::filesystem::path> resourceDirs;
};

struct CommandLine {
  HostOptions options;
  bool wantsHelp = false;
  std::string error;  // Empty when the arguments are in order.
};

CommandLine parseCommandLine(std::span<const std::string_view> arguments);
std::string_view usage();

// The resources that came with the running program, in the build tree or installed.
std::filesystem::path shippedResourceDir();

}  // namespace platform
