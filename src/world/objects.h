// Decorations (`dng_objects`): an image on a cell, with a line for the log when the player steps
// there. They block nothing and do nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class ObjectCode {
  Blank = 0,
  Skeleton = 1,
  Skull = 2,
  Rocks = 3,
  Fire = 4,
  Bones = 5,
  Boulder = 6,
  Table = 7,
  Portal = 11,
  Chest = 99,
  Web = 101,
  SecondWeb = 102,
  Statue = 103,
};

struct AreaObject {
  std::string image;  // "blank" and "" draw nothing.
  Pos at;
  std::string description;
};

// The path of a file among the images of decorations, containers and fixtures. No file is "blank".
std::string objectImagePath(std::string_view file);
// The path of the code's image, or "blank".
std::string getObjectFile(ObjectCode code);

// These four work on the current area, and give rows in the order they were added.
void setDungeonObject(ObjectCode code, Pos at, std::string_view description = "");
void setAreaObject(std::string_view path, Pos at, std::string_view description = "");
std::vector<AreaObject> areaObjects();
std::vector<AreaObject> objectsAt(Pos at);

// Deletes the decorations of every dungeon level.
void deleteDungeonObjects();

}  // namespace hollowmere
