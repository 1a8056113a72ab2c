#include "platform/sdl/speaker.h"

namespace platform {
namespace {

constexpr int kChannels = 16;
constexpr int kBufferFrames = 1024;

}  // namespace

Speaker::~Speaker() {
  chunks_.clear();
  if (opened_.value_or(false)) Mix_CloseAudio();
  Mix_Quit();
}

bool Speaker::open() {
  if (!opened_) {
    opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (*opened_) Mix_AllocateChannels(kChannels);
  }
  return *opened_;
}

void Speaker::play(const std::string& file, std::optional<int> milliseconds) {
  if (!open()) return;
  auto& chunk = chunks_[file];
  if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
  if (chunk) Mix_PlayChannelTimed(-1, chunk.get(), 0, milliseconds.value_or(-1));
}

}  // namespace platform
