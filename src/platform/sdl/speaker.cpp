#include "platform/sdl/speaker.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

namespace platform {
namespace {

constexpr int kChannels = 16;
// The mixer wakes once a buffer, even in silence.
constexpr int kBufferFrames = 2048;

// An MP3 file begins with some silence, which is all that a sound cut short would play.
void dropLeadingSilence(Mix_Chunk& chunk) {
  constexpr int kAudible = 64;
  int channels = 1;
  Mix_QuerySpec(nullptr, nullptr, &channels);
  const std::span<const Sint16> samples(reinterpret_cast<const Sint16*>(chunk.abuf),
                                        chunk.alen / sizeof(Sint16));
  const auto start =
      std::ranges::find_if(samples, [](Sint16 sample) { return std::abs(sample) > kAudible; });
  if (start == samples.end()) return;
  const auto frames = (start - samples.begin()) / channels;
  const auto bytes = static_cast<Uint32>(frames * channels * 2);
  chunk.alen -= bytes;
  std::memmove(chunk.abuf, chunk.abuf + bytes, chunk.alen);
}

// The mixer's own time limit would skip a sound that is shorter than its buffer.
void cutTo(Mix_Chunk& chunk, int milliseconds) {
  int frequency = 0;
  int channels = 1;
  Mix_QuerySpec(&frequency, nullptr, &channels);
  const int frames = frequency * milliseconds / 1000;
  chunk.alen = std::min(chunk.alen, static_cast<Uint32>(frames * channels * 2));
}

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
  auto& chunk = chunks_[{file, milliseconds}];
  if (!chunk) {
    chunk.reset(Mix_LoadWAV(file.c_str()));
    if (chunk) dropLeadingSilence(*chunk);
    if (chunk && milliseconds) cutTo(*chunk, *milliseconds);
  }
  if (chunk) Mix_PlayChannel(-1, chunk.get(), 0);
}

}  // namespace platform
