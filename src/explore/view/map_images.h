// Single images on the map: where they go on the screen, their size at the current cell size, and
// their wait under the fog.
#pragma once

#include <string_view>

#include "explore/view/tiles.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// Stands in for a file that is missing.
inline constexpr std::string_view kMissingMapImage = "graphics/items/unidentified.png";

// Draws into a group of the map layer. On an unseen cell the image is transparent until
// showSeenImages finds the cell seen.
Node drawMapObject(Node group, std::string_view path, Pos cell, ImageFrame frame = {});
// Draws into the monster layer, which must be at its origin. On an unseen cell the image stays
// transparent, unless the cell is beside the player.
Node drawMapSprite(std::string_view path, Pos cell, ImageFrame frame);

// Where an image that covers the cell goes within the map layer.
Box cellBoxInMap(Pos cell);

void showSeenImages();
// Stops waiting for images that have been removed.
void forgetRemovedImages();

}  // namespace hollowmere
