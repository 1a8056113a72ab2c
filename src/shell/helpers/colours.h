// The colour table of the status log, the floating labels and most screens. The codes are stored
// with each log line.
#pragma once

#include <cstdint>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class Colour {
  White = 0,
  Yellow = 1,
  Red = 2,
  Blue = 3,
  Green = 4,
  Cyan = 5,
  Silver = 6,
  Crimson = 7,
  Magenta = 8,
  Mint = 9,
  Gold = 10,
  PaleGreen = 11,
  Slate = 12,
  OffWhite = 13,
  Orange = 14,
  Bisque = 15,
  DarkBlue = 16,
  DarkGreen = 17,
  Violet = 18,
};

// An unknown code gives white.
Rgba getColor(Colour code, std::uint8_t alpha = 255);

}  // namespace hollowmere
