/*
 * Plays sounds if `game.dng_sound_on` is set.
 */
#include "shell/helpers/sounds.h"

#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr int kFootstepMilliseconds = 20;

}  // namespace

void playSound(const platform::Sound& sound) {
  if (game.dng_sound_on) platform::play(sound);
}

void playSoundFile(std::string_view path) {
  playSound(platform::loadSound(path));
}

void playFootstep() {
  // Checked here because the branch for other platforms calls platform::play directly, without the
  // test in playSound.
  if (!game.dng_sound_on) return;
  if (game.is_android) {
    playSoundFile("sound/footstep_a.wav");
  } else {
    platform::play(game.dng_s_footstep, kFootstepMilliseconds);
  }
}

}  // namespace hollowmere
