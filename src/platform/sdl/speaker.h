// Plays sound files. The sound device is opened for the first of them; without one all is silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/handles.h"

namespace platform {

class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play(const std::string& file, std::optional<int> milliseconds);

 private:
  using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;

  bool open();

  std::optional<bool> opened_;
  // By file and duration.
  std::map<std::pair<std::string, std::optional<int>>, ChunkPtr> chunks_;
};

}  // namespace platform
