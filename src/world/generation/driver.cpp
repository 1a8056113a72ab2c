/*
 * Builds a playable level by trial. mapDungeonLevel wipes the stored dungeon once, then
 * attemptLevel clears the grid, resets game.walk, runs the walk and tests the result until one
 * passes. Only then are the walls filled in, monsters and specials added and the look recorded.
 * The finished grid and its contents are what getTrapChuteStart searches for a landing cell.
 */
#include "world/generation/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"
#include "shell/helpers/map_debug.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "world/areas.h"
#include "world/chests.h"
#include "world/generation/repairs.h"
#include "world/generation/spots.h"
#include "world/generation/walker.h"
#include "world/grid.h"
#include "world/objects.h"
#include "world/placed_mobs.h"
#include "world/spawning.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

// Compared with the walk's currentMark, so a walk that dies out early is rejected.
constexpr int kFewestMarks = 6;

struct Look {
  std::string_view floor;
  // File names are numbered from 1: "cave_floor" with 2 variants gives cave_floor1.png or
  // cave_floor2.png.
  int floorVariants;
  std::string_view wall;
  bool doors = true;
};

constexpr RollBand<Look> kLooks[] = {
    {1, {.floor = "cave_floor", .floorVariants = 2, .wall = "wall_cave.png", .doors = false}},
    {3, {.floor = "tower_floor", .floorVariants = 2, .wall = "wall_tower.png"}},
    {5, {.floor = "dng_floor", .floorVariants = 3, .wall = "wall_dungeon.png"}},
};
// Floor and wall of a level of any type but "random".
constexpr const char* kFallbackTile = "dying_tree.png";

// Repeated for each attempt as well, because the walk already places objects, such as room
// dressing, before its level is accepted.
void deleteDungeonContents() {
  deleteDungeonMobs();
  emptyDungeonChests();
  deleteDungeonObjects();
  deleteDungeonSpecials();
}

void qv2_deleteDungeon() {
  deleteDungeonContents();
  deleteDungeonLevelRows();
  deleteDungeonConnections();
}

// Throws away whatever an earlier attempt left.
void clearDungeonMap(LevelMode mode) {
  fillGrid({"X", Block::Solid}, /*seen=*/false);
  const bool blocked = mode == LevelMode::BlockedStairs;
  // Ordinary levels count the stairs up as built, so the walk owes only stairs down. With blocked
  // stairs it owes both.
  game.walk = {.build_stairs_up = blocked, .qv_stairs_up = !blocked};
  deleteDungeonContents();
}

// Stairs down land on anything, so the map has the last word on which stairs were built.
bool hasItsStairs() {
  const Pos centre = getDngStartLoc();
  if (!game.walk.qv_stairs_down || !game.walk.qv_stairs_up) return false;
  if (!mapXY(centre).starts_with("SU") && !mapXY(centre).starts_with("SB")) return false;
  // Leaves out the arrival cell, whose own "SU" code would otherwise pass for the second stairs
  // up.
  const auto hasAwayFromCentre = [&, cells = allCells()](std::string_view stairs) {
    return std::ranges::any_of(
        cells, [&](Pos at) { return at != centre && mapXY(at).starts_with(stairs); });
  };
  return hasAwayFromCentre("SD") && (!game.walk.build_stairs_up || hasAwayFromCentre("SU"));
}

bool attemptLevel(LevelMode mode) {
  clearDungeonMap(mode);
  runMap();
  // The order matters: DungeonFix opens walls in the map, and isWalkableThroughout must judge the
  // map after those repairs.
  return game.walk.currentMark >= kFewestMarks && hasItsStairs() && DungeonFix() &&
         isWalkableThroughout();
}

void chooseLook() {
  AreaInfo info{.width = game.grid_maxX,
                .height = game.grid_maxY,
                .level_type = game.dng_type,
                .floor = kFallbackTile,
                .wall = kFallbackTile};
  if (game.dng_type == "random") {
    const Look& look = rollOn(kLooks);
    info.floor = fmt::format("{}{}.png", look.floor, Random(look.floorVariants));
    info.wall = look.wall;
    if (!look.doors) clearDungeonDoors();
  }
  recordDungeonLevel(game.current_area, info);
}

}  // namespace

void mapDungeonLevel(LevelMode mode) {
  qv2_deleteDungeon();
  while (!attemptLevel(mode)) mprint("Attempt rejected");
  // Must come before fixDungeonOddities, which counts only "W" and the border as wall: a door
  // beside unset rock would otherwise be turned into floor.
  fixDungeonWalls();
  fixDungeonOddities();
  getDungeonMobs();
  getSpecials();
  chooseLook();
}

Pos getTrapChuteStart() {
  std::vector<Pos> free = allCells();
  // Keeps corridor floor and room cells, which rules out stairs, doors and portals. If nothing is
  // left after the monsters and blocking specials are removed, the fall ends at the arrival cell.
  std::erase_if(free, [](Pos at) { return mapXY(at) != "F" && !isRoomXY(at); });
  for (const PlacedMob& mob : placedMobsIn(game.current_area)) std::erase(free, mob.at);
  for (const Special& special : areaSpecials()) {
    if (special.block != Block::Free) std::erase(free, special.at);
  }
  if (!free.empty()) return pickOne(free);
  platform::trace("ERROR: Finding Chute Location");
  return getDngStartLoc();
}

}  // namespace hollowmere
