// Roads, hills and water pick their tile by which of their neighbours are of the same terrain. A
// neighbour off the map always is.
#pragma once

#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

std::string_view getRoad(Pos cell);
std::string_view getHill(Pos cell);
std::string_view getWater(Pos cell);

// Every tile that these three can pick.
std::vector<std::string_view> allAutotiles();

}  // namespace hollowmere
