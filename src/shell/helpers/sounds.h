// The game's sounds, which play only while the player has sound switched on.
#pragma once

#include <string_view>

#include "platform/audio.h"

namespace hollowmere {

void playSound(const platform::Sound& sound);
void playSoundFile(std::string_view path);
void playFootstep();

}  // namespace hollowmere
