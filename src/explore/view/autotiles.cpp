/*
 * Picks the picture for a road, hill or water cell from the cells around it. Each terrain has an
 * ordered rule table and a test for a single neighbour, and pickTile returns the tile of the first
 * rule whose sides all pass. Roads list the sides where the road goes on; hills and water list the
 * sides where the terrain stops, so their tests are negated.
 */
#include "explore/view/autotiles.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "explore/direction.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

using enum Direction;

// A rule holds when every one of its sides passes the terrain's test; unused sides are `Rest`. The
// first rule that holds gives the tile, and the last always holds.
struct Rule {
  // Entries left out become `Rest`, so `{}` holds anywhere and has to stand last. Order matters: a
  // road with road above, below and to the right already matches {Up, Down} and gets road-v.png.
  std::array<Direction, 3> sides;
  std::string_view tile;
};

// The sides that are road.
constexpr Rule kRoadRules[] = {
    {{Up, Down}, "road-v.png"},
    {{Right, Left, Up}, "road-i-t.png"},
    {{Right, Left, Down}, "road-i-b.png"},
    {{Right, Left}, "road-h.png"},
    {{Right, Up}, "road-br.png"},
    {{Right, Down}, "road-ur.png"},
    {{Left, Up}, "road-bl.png"},
    {{Left, Down}, "road-ul.png"},
    {{Left}, "road-h.png"},
    {{Right}, "road-h.png"},
    {{}, "road-v.png"},
};

// The sides that are not hill.
constexpr Rule kHillRules[] = {
    {{Up, Right}, "hill_tr.png"},
    {{Down, Right}, "hill_br.png"},
    {{Right}, "hill_r.png"},
    {{Up, Left}, "hill_tl.png"},
    {{Down, Left}, "hill_bl.png"},
    {{Left}, "hill_l.png"},
    {{Up}, "hill_t.png"},
    {{Down}, "hill_b.png"},
    {{DownRight, UpLeft}, "hill_d1.png"},
    {{DownRight}, "hill_ibr.png"},
    {{UpRight, DownLeft}, "hill_d2.png"},
    {{UpRight}, "hill_itr.png"},
    {{DownLeft}, "hill_ibl.png"},
    {{UpLeft}, "hill_itl.png"},
    {{}, "hill.png"},
};

// The sides that are not water.
constexpr Rule kWaterRules[] = {
    {{Down, Left}, "water_itr.png"},
    {{Up, Left}, "water_ibr.png"},
    {{Left}, "water_r.png"},
    {{Down, Right}, "water_itl.png"},
    {{Up, Right}, "water_ibl.png"},
    {{Right}, "water_l.png"},
    {{Down}, "water_t.png"},
    {{Up}, "water_b.png"},
    {{UpLeft}, "water_br.png"},
    {{DownLeft}, "water_tr.png"},
    {{UpRight}, "water_bl.png"},
    {{DownRight}, "water_tl.png"},
    {{}, "water.png"},
};

bool isTerrain(Pos cell, std::initializer_list<std::string_view> codes) {
  return !onGrid(cell) || std::ranges::count(codes, mapXY(cell)) > 0;
}

bool roadXY(Pos cell) {
  return isTerrain(cell, {"ROAD"});
}

bool hillXY(Pos cell) {
  // HM and HT continue a hill, so a HILL cell shows no edge towards them.
  return isTerrain(cell, {"HILL", "HM", "HT"});
}

bool waterXY(Pos cell) {
  return isTerrain(cell, {"WATER"});
}

std::string_view pickTile(std::span<const Rule> rules, Pos cell, bool (*passes)(Pos)) {
  const auto sidePasses = [&](Direction side) {
    return side == Rest || passes(cell + stepOf(side));
  };
  const auto holds = [&](const Rule& rule) { return std::ranges::all_of(rule.sides, sidePasses); };
  // Dereferenced without a check: the empty last rule of each table guarantees a hit.
  return std::ranges::find_if(rules, holds)->tile;
}

}  // namespace

std::string_view getRoad(Pos cell) {
  return pickTile(kRoadRules, cell, roadXY);
}

std::string_view getHill(Pos cell) {
  // Off the map counts as hill, so the negated test fails there and no edge appears along the
  // map's border.
  return pickTile(kHillRules, cell, [](Pos side) { return !hillXY(side); });
}

std::string_view getWater(Pos cell) {
  return pickTile(kWaterRules, cell, [](Pos side) { return !waterXY(side); });
}

// A tile named by several rules is listed as often, road-h.png three times.
std::vector<std::string_view> allAutotiles() {
  std::vector<std::string_view> tiles;
  for (const Rule& rule : kRoadRules) tiles.push_back(rule.tile);
  for (const Rule& rule : kHillRules) tiles.push_back(rule.tile);
  for (const Rule& rule : kWaterRules) tiles.push_back(rule.tile);
  return tiles;
}

}  // namespace hollowmere
