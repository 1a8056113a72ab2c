// What the save records about areas besides their cells: the size and look of each (`area_info`),
// and the links between cells of two areas (`area_connections`).
#pragma once

#include <string>

#include "shell/helpers/types.h"

namespace hollowmere {

struct AreaInfo {
  int width = 0;
  int height = 0;
  std::string level_type;  // "outdoor" for the start area.
  // File names of tiles: floor and wall in the dungeon, ground outdoors.
  std::string floor;
  std::string wall;
  std::string ground;

  bool isOutdoor() const { return level_type == "outdoor"; }
};

// The newest record of the area; an empty one when it was never built.
AreaInfo areaInfo(AreaId area);
void recordDungeonLevel(AreaId area, const AreaInfo& info);
void recordStartArea(const AreaInfo& info, const std::string& group, const std::string& name,
                     Pos start);

// A cell of a given area.
struct AreaCell {
  AreaId level = kStartArea;
  Pos at;

  bool operator==(const AreaCell&) const = default;
};

void createAreaConnection(AreaCell from, AreaCell to, bool oneway = false);
// Where the link at this cell leads. Level 0 means that there is no link.
AreaCell findAreaConnection(AreaCell from);
// Deletes every link that touches a dungeon level.
void deleteDungeonConnections();

}  // namespace hollowmere
