/*
 * Looks a sound's file up once, at loading; a missing one is reported then and keeps an empty
 * path, which play passes over.
 */
#include "platform/audio.h"

#include "platform/device.h"

namespace platform {

Sound loadSound(std::string_view path) {
  if (device().files.find(path)) return {std::string(path)};
  reportMissingFile(path);
  return {};
}

void play(const Sound& sound, std::optional<int> milliseconds) {
  if (!sound.path.empty()) device().host.playSound(sound.path, milliseconds);
}

}  // namespace platform
