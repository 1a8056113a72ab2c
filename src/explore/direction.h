// The eight ways in which the player steps or strikes, and the rest on the spot.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class Direction { Rest, Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

// The offset of the neighbouring cell; none for a rest.
Pos stepOf(Direction direction);
// A rest when `step` does not lead to a neighbouring cell.
Direction directionOfStep(Pos step);
// The one step that comes nearest to covering `offset`: each coordinate cut to -1, 0 or 1.
Pos stepTowards(Pos offset);

// The id of the direction's button on the pad: "up", "down-left" and so on; "" for a rest.
std::string_view directionId(Direction direction);
// Any id but those of the pad is a rest.
Direction directionFromId(std::string_view id);

}  // namespace hollowmere
