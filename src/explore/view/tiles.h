// Which images show a cell: the tables of ground tiles, overlays and large sprites. Tiles are named
// by their file under "graphics/tiles/".
#pragma once

#include <string_view>

namespace hollowmere {

// The ground tile of an outdoor area of this group, such as "NH1".
std::string_view getGrassTile(std::string_view areaGroup);

}  // namespace hollowmere
