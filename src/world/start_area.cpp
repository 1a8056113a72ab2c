/*
 * Builds the hamlet on the game's shared grid in layers: grass, terrain, markers, then decoration.
 * The order matters, because each layer reads what earlier ones wrote. Markers keep the graphic
 * beneath them and mostly its block, while decoration changes only plain grass and puts exit
 * images where markers left their specials. The grid is saved once all layers are down.
 */
#include "world/start_area.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/view/tiles.h"
#include "shell/helpers/random.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "world/areas.h"
#include "world/code_pattern.h"
#include "world/grid.h"
#include "world/objects.h"
#include "world/template_file.h"

namespace hollowmere {
namespace {

// Both the width and the height; template lines outside this square are dropped.
constexpr int kSize = 15;
constexpr const char* kGroup = "NH1";

// What a terrain token writes on its own cell, and on those of its footprint.
struct Terrain {
  // Left empty in `kSites`, whose rows are chosen by a roll and not by a token.
  std::string_view code;  // The token; see code_pattern.h.
  // May hold {token}, {name} for the token's second word, and {roll} for a roll of 1 to `variants`.
  std::string_view cell;
  // Zero means that no roll is made; 4 turns "GT_{roll}b" into GT_1b to GT_4b.
  int variants = 0;
  // Rows from the token's cell on, divided by '/': '#' is in the way and '.' can be walked on.
  std::string_view footprint;
};

// The first row that matches applies.
constexpr Terrain kTerrain[] = {
    {"tree", "GT_{roll}b-1-0", 4},
    {"rock", "GR_{roll}-1-0", 11},
    {"mountain", "GM-1-0"},
    {"mountain_hill", "HM-2-0"},
    {"hill", "HILL-1-0"},
    {"water", "WATER-2-0"},
    {"townportal", "townportal-0-0"},
    {"hill_tree", "HT-1-0"},
    {"road", "ROAD-0-0"},
    {"farm", "FARM-0-0"},
    {"farmitem", "farmitem{roll}-0-0", 5},
    {"misc", "misc{roll}-0-0", 7},
    {"block", "G-1-0"},
    {"shop", "SHOP1-2-0"},
    {"shop_l", "SHOP1L-2-0"},
    {"shop_r", "SHOP1R-2-0"},
    {"shop2_l", "SHOP2L-2-0"},
    {"shop2_r", "SHOP2R-2-0"},
    {"house_l", "HOUSE1L-2-0"},
    {"house_r", "HOUSE1R-2-0"},
    {"shopblock", "BUILDING-2-0"},
    {"town2_cabin", "town2_cabin-2-0", 0, "##/.#"},
    {"town2_*", "town2_{name}-2-0", 0, "##/.."},
    {"town_anvil", "town_anvil-0-0"},
    {"town_merchant", "town_merchant-0-0"},
    {"town_*", "town_{name}-2-0"},
    {"town3_*", "town3_{name}-2-0", 0, "###/###"},
    {"town4_*", "town4_{name}-2-0", 0, "###/###/#.#"},
    {"s2_*", "{token}-2-0"},
    {"bld", "SMALLSHOP-2-0", 0, "##/##"},
    {"bld_l", "SHOP1L-2-0", 0, "##/##"},
    {"bld_r", "SHOP1R-2-0", 0, "##/##"},
    {"ruin", "ruin{roll}-2-0", 3},
    {"ruin1", "ruin1-2-0"},
    {"ruin2", "ruin2-2-0"},
    {"ruin3", "ruin3-2-0"},
    {"ruin_block", "ruin_block_{roll}-2-0", 5},
    {"ruin_small", "ruin_small_{roll}-2-0", 10},
    {"well", "well-2-0"},
    {"dungeon", "qv2_entrance-0-0"},
    {"dungeon2", "qv2_dungeon2-0-0"},
    {"tunnel", "tunnel-0-tunnel"},
    {"end_dng*", "{token}-0-{token}"},
    {"bld_*", "{token}-2-0", 0, "##/##"},
    {"dng_entrance", "dng_entrance"},
    {"wall", "W-1-0"},
    {"floor", "ROOM99-0-0"},
    {"door", "D-1-0"},
    {"mark*", "{token}"},
    {"qv2b*", "{token}-2-0"},
};

// The first "special" of a template becomes one of these, and every later one a "misc".
constexpr RollBand<Terrain> kSites[] = {
    {10, {.cell = "cave-0-cave"}},
    {34, {.cell = "tower1-0-tower"}},
    {100, {.cell = "dungeon{roll}-0-dungeon", .variants = 3}},
};

// Ruins stand on grass, and their footprint depends on which one was rolled.
constexpr std::pair<std::string_view, std::string_view> kRuinFootprints[] = {
    {"ruin1", "##/#."},        {"ruin2", "##/#."},        {"ruin3", "##/.#"},
    {"ruin_block_1", "##/.."}, {"ruin_block_2", "##/.."}, {"ruin_block_3", "##/##"},
    {"ruin_block_4", "##/##"}, {"ruin_block_5", "##/##"},
};

// Marker tokens and the special that each writes; {} is the camp number.
constexpr std::pair<std::string_view, std::string_view> kMarkers[] = {
    {"wm", "WM"},          {"camp", "QC_{}"},        {"camp_c", "QC_{}_C"},
    {"camp_l", "QC_{}_L"}, {"camp_s", "QC_{}_S"},    {"qnpc", "QNPC"},
    {"exit", "EXIT"},      {"entrance", "ENTRANCE"}, {"connect", "CONNECT"},
};

// Walks the signs from the corner: each one writes a cell and moves right, and '/' returns to the
// corner's column one row down. With "##/.#" at (5,5), the cells (5,5), (6,5) and (6,6) are
// blocked and (5,6) is free. An empty footprint writes nothing.
void placeFootprint(Pos corner, std::string_view footprint, const std::string& code) {
  Pos at = corner;
  for (const char sign : footprint) {
    if (sign == '/') {
      at = {corner.x, at.y + 1};
      continue;
    }
    putCell(at, {code, sign == '#' ? Block::Low : Block::Free});
    ++at.x;
  }
}

// Rolls once, fills in the pattern and writes the footprint before the cell itself. A "rock" that
// rolls 7 is parsed from "GR_7-1-0".
void placeTerrain(const Terrain& terrain, const TemplateLine& line) {
  const int roll = terrain.variants > 0 ? Random(terrain.variants) : 0;
  const Cell cell =
      Cell::parse(fmt::format(fmt::runtime(terrain.cell), fmt::arg("token", line.token),
                              fmt::arg("name", secondWord(line.token)), fmt::arg("roll", roll)));
  placeFootprint(line.at, terrain.footprint, "BUILDING");
  // Compared with the finished code and not the token, since only the roll settles the shape:
  // "ruin_block" with a 4 becomes ruin_block_4 and takes "##/##".
  for (const auto& [ruin, footprint] : kRuinFootprints) {
    if (cell.code == ruin) placeFootprint(line.at, footprint, "G");
  }
  // Must come last. The footprint's first sign falls on this same cell, and would otherwise leave
  // BUILDING or G in place of the graphic.
  putCell(line.at, cell);
}

// Tries "special" first, then the graphic tokens, then the table. A token that fits none of them
// writes nothing here, which is how the marker tokens pass through to `loadMarkers`.
void loadTerrain(const std::vector<TemplateLine>& lines) {
  bool special_flag = false;
  for (const TemplateLine& line : lines) {
    if (line.token == "special") {
      // The row for "misc" is dereferenced without a check, so it has to stay in `kTerrain`.
      placeTerrain(special_flag ? *rowForCode(kTerrain, "misc") : rollOn(kSites), line);
      special_flag = true;
    } else if (const std::optional<Cell> graphic = graphicCell(line.token, "graphic_")) {
      putCell(line.at, *graphic);
    } else if (const Terrain* terrain = rowForCode(kTerrain, line.token)) {
      placeTerrain(*terrain, line);
    }
  }
}

// Reads the cell's code back and writes it again, so the graphic stays while block and special are
// replaced.
void setMarker(Pos at, Block block, const std::string& special) {
  putCell(at, {std::string(mapXY(at)), block, special});
}

void loadMarkers(const std::vector<TemplateLine>& lines) {
  // Counted once, before any marker is written, so all camp markers of a template share one
  // number. On a map without camp centres it is 1, and "camp_c" writes QC_1_C.
  const int camp = getMaxAreaCamps() + 1;
  for (const TemplateLine& line : lines) {
    // A tagged cell becomes walkable whatever terrain lies there, while the markers below keep the
    // cell's block.
    if (line.token.starts_with("tag_")) setMarker(line.at, Block::Free, secondWord(line.token));
    for (const auto& [token, special] : kMarkers) {
      if (line.token != token) continue;
      setMarker(line.at, blockXY(line.at), fmt::format(fmt::runtime(special), camp));
    }
  }
}

// Terrain for the whole template goes down before the first marker, so a marker may stand above
// its terrain in the file. If the template is missing there are no lines, and the map stays grass.
void loadArea(std::string_view path) {
  std::vector<TemplateLine> lines = readTemplate(path);
  std::erase_if(lines, [](const TemplateLine& line) { return !onGrid(line.at); });
  loadTerrain(lines);
  loadMarkers(lines);
}

// The rolls 2, 3 and 4 each have a chance of one in a hundred, so about 97 of 100 grass cells stay
// as they are. A 4 rolls again for one of four graphics.
void dressGrass(Pos at) {
  switch (Random(100)) {
    case 2: putCell(at, {"SHRUB"}); break;
    case 3: putCell(at, {"DIRTPATCH"}); break;
    case 4: putCell(at, {fmt::format("graphic_landmisc{}", Random(4))}); break;
    default: break;
  }
}

void decorateArea() {
  for (const Pos at : allCells()) {
    if (*cellAt(at) == Cell{"G"}) dressGrass(at);
    const std::string_view special = mapXYSpecial(at);
    if (special == "ENTRANCE" || special == "EXIT" || special == "CONNECT") {
      setAreaObject("graphics/objects/exit.png", at);
    }
  }
}

}  // namespace

// The current area and the grid's size are set first, since the steps after them work on that area
// and grid. `SaveDungeonLevel` comes last so that it stores the finished map.
Pos createStartingArea() {
  game.current_area = kStartArea;
  game.grid_maxX = kSize;
  game.grid_maxY = kSize;
  fillGrid({"G"}, /*seen=*/true);
  recordStartArea({.width = kSize,
                   .height = kSize,
                   .level_type = "outdoor",
                   .ground = std::string(getGrassTile(kGroup))},
                  kGroup, "Nirra Hamlet", kStartCell);
  loadArea("data/qv2_startarea.txt");
  decorateArea();
  SaveDungeonLevel();
  return kStartCell;
}

// Splits each special at its underscores: QC_3_C counts as 3, while QC_3_L and the two-part QC_3
// are passed over.
int getMaxAreaCamps() {
  int highest = 0;
  for (const Pos at : allCells()) {
    const std::vector<std::string> parts = explode(mapXYSpecial(at), '_');
    // The size is tested first because `parts[2]` is read in the same condition.
    if (parts.size() > 2 && parts[0] == "QC" && parts[2] == "C") {
      highest = std::max(highest, toInt(parts[1]));
    }
  }
  return highest;
}

}  // namespace hollowmere
