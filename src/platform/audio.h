// Sound files of the resource directory, played over one another and mixed with the sound of other
// applications. A missing file, or a machine without a sound device, plays nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Sound {
  std::string path;  // Empty when the file is missing.
};

Sound loadSound(std::string_view path);
void play(const Sound& sound, std::optional<int> milliseconds = std::nullopt);

}  // namespace platform
