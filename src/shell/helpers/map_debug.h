// Traces of the level generator, for a developer who sets `map_debug`.
#pragma once

#include <string>
#include <string_view>

#include "platform/system.h"

namespace hollowmere {

inline constexpr bool map_debug = false;

inline void mprint(std::string_view text) {
  if (map_debug) platform::trace("MAP DEBUG: " + std::string(text));
}

}  // namespace hollowmere
