/*
 * Records the size and look of areas and the links between their cells, and looks both up again.
 * Records of an area are only ever added here, and the lookup takes the newest. A link is stored
 * once, from its near end to its far end, and findAreaConnection also follows it backwards unless
 * it is one-way.
 */
#include "world/areas.h"

#include "shell/helpers/queries.h"

namespace hollowmere {
namespace {

// Expects columns named level, x and y, which is why the forward query renames its to_ columns.
AreaCell areaCellOf(const Row& row) {
  return {row.integer("level"), {row.integer("x"), row.integer("y")}};
}

}  // namespace

AreaInfo areaInfo(AreaId area) {
  const auto row = db().lastRow(
      "SELECT x, y, level_type, floor, wall, ground FROM area_info WHERE area_id=? "
      "ORDER BY rowid DESC LIMIT 1",
      area);
  if (!row) return {};
  // In `area_info` the columns x and y hold the width and height.
  return {.width = row->integer("x"),
          .height = row->integer("y"),
          .level_type = row->text("level_type"),
          .floor = row->text("floor"),
          .wall = row->text("wall"),
          .ground = row->text("ground")};
}

void recordDungeonLevel(AreaId area, const AreaInfo& info) {
  db().exec("INSERT INTO area_info (area_id, floor, wall, level_type, x, y) VALUES (?,?,?,?,?,?)",
            area, info.floor, info.wall, info.level_type, info.width, info.height);
}

void recordStartArea(const AreaInfo& info, const std::string& group, const std::string& name,
                     Pos start) {
  db().exec(
      "INSERT INTO area_info (area_id, area_group, area_name, floor, wall, ground, trees, "
      "level_type, x, y, start_x, start_y, level) VALUES (?,?,?,?,?,?,'',?,?,?,?,?,1)",
      kStartArea, group, name, info.floor, info.wall, info.ground, info.level_type, info.width,
      info.height, start.x, start.y);
}

void createAreaConnection(AreaCell from, AreaCell to, bool oneway) {
  db().exec(
      "INSERT INTO area_connections (level, x, y, to_level, to_x, to_y, oneway) "
      "VALUES (?,?,?,?,?,?,?)",
      from.level, from.at.x, from.at.y, to.level, to.at.x, to.at.y, oneway);
}

AreaCell findAreaConnection(AreaCell from) {
  const auto forward = db().lastRow(
      "SELECT to_level AS level, to_x AS x, to_y AS y FROM area_connections AS link "
      "WHERE link.level=? AND link.x=? AND link.y=?",
      from.level, from.at.x, from.at.y);
  const AreaCell target = forward ? areaCellOf(*forward) : AreaCell{};
  // A missing forward link and one that leads to the start area look alike here, and both go on to
  // the reverse search.
  if (target.level != kStartArea) return target;

  // With a two-way link from level 1 (5, 6) to level 2 (3, 4), asking from level 2 (3, 4) finds
  // nothing forward and gets level 1 (5, 6) here.
  const auto reverse = db().lastRow(
      "SELECT level, x, y FROM area_connections WHERE oneway=0 AND to_level=? AND to_x=? AND "
      "to_y=?",
      from.level, from.at.x, from.at.y);
  return reverse ? areaCellOf(*reverse) : target;
}

// A link from the start area down to level 1 goes too, because of its far end.
void deleteDungeonConnections() {
  db().exec("DELETE FROM area_connections WHERE level>0 OR to_level>0");
}

}  // namespace hollowmere
