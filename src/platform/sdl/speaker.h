// Plays sound files. The sound device is opened for the first of them; without one all is silent.
#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

#include "platform/sdl/handles.h"
#include "platform/string_map.h"

namespace platform {

class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play(const std::string& file, std::optional<int> milliseconds);

 private:
  bool open();

  std::optional<bool> opened_;
  StringMap<std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> chunks_;
};

}  // namespace platform
