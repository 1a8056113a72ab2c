/*
 * Places images by cell and keeps those on unseen cells transparent. Map objects get layer
 * coordinates and, under fog, an entry in the shared DungeonGraphics list, which showSeenImages
 * works off as cells come into sight. Monster sprites get screen coordinates and no entry, so they
 * become visible by being drawn again.
 */
#include "explore/view/map_images.h"

#include <vector>

#include "explore/fog.h"
#include "explore/view/map_view.h"
#include "platform/system.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// At half the full cell size a length of 48 becomes 24 and an offset of -16 becomes -8.
int scaled(int length, int cellLength) {
  return roundDown(length * cellLength / static_cast<double>(kFullCell));
}

Box boxOf(Point corner, ImageFrame frame) {
  return {corner.x + scaled(frame.offsetX, game.grid_lengthx),
          corner.y + scaled(frame.offsetY, game.grid_lengthy),
          scaled(frame.width, game.grid_lengthx), scaled(frame.height, game.grid_lengthy)};
}

Node newMapImage(std::string_view path, Box box) {
  if (fileExists(path)) return drawImage(path, box);
  platform::reportMissingFile(path);
  return drawImage(kMissingMapImage, box);
}

// After a step right with 32-pixel cells, the screen position and the layer's offset are both 32
// less, so the difference stays the same.
Point cornerInMap(Pos cell) {
  return getDrawXY(cell) - game.map_view.offset;
}

}  // namespace

Node drawMapObject(Node group, std::string_view path, Pos cell, ImageFrame frame) {
  const Node image = group.insert(newMapImage(path, boxOf(cornerInMap(cell), frame)));
  if (mapFog(cell)) {
    image.setAlpha(0);
    game.map_view.DungeonGraphics.push_back({image, cell});
  }
  return image;
}

// The level's load uncovers only the cells straight beside the player, and those past a corner wait
// for his first step or rest; a monster there shows all the same.
Node drawMapSprite(std::string_view path, Pos cell, ImageFrame frame) {
  const Node image = game.DungeonMobs.insert(newMapImage(path, boxOf(getDrawXY(cell), frame)));
  if (!seesMonsterAt(cell)) image.setAlpha(0);
  return image;
}

Box cellBoxInMap(Pos cell) {
  return boxOf(cornerInMap(cell), {});
}

void showSeenImages() {
  std::erase_if(game.map_view.DungeonGraphics, [](const MapImage& waiting) {
    if (mapFog(waiting.cell)) return false;
    waiting.image.setAlpha(1);
    return true;
  });
}

// Call it after clearing a group, or showSeenImages would later touch images that are gone.
void forgetRemovedImages() {
  std::erase_if(game.map_view.DungeonGraphics,
                [](const MapImage& waiting) { return !waiting.image.exists(); });
}

}  // namespace hollowmere
