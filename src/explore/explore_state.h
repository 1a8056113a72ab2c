// The records that exploration keeps in the game state.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Outside combat the player does not regenerate until `radius` cells away. Radius 0 is no zone.
struct NoRegenZone {
  Pos centre;
  int radius = 0;

  bool operator==(const NoRegenZone&) const = default;
};

}  // namespace hollowmere
