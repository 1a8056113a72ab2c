/*
 * Translates the codes of map cells into tile files. Two tables do the work: kFlatTiles gives what
 * lies flat in a cell, with or without the area's ground beneath, and kSprites gives the larger
 * pictures that stand on top. A cell may have a row in both, and tilesOf and spriteOf look them up
 * separately. Either way tileOfRow turns the row's naming into a file name, asking the autotile
 * functions for roads, hills and water.
 */
#include "explore/view/tiles.h"

#include <fmt/format.h>

#include "explore/view/autotiles.h"
#include "shell/helpers/text.h"
#include "world/code_pattern.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

// How a row of the tables comes by its tile.
enum class Naming {
  Fixed,    // The row's `tile`.
  Code,     // The cell's code: "misc3" is "misc3.png".
  Variant,  // The row's `tile` and the code's second piece: "GR_2" is "rocks2.png".
  Suffix,   // What follows the row's pattern and one separator: "graphic_cart" is "cart.png".
  // The closed door that goes with the area's wall.
  Door,
  OpenDoor,
  // This and the next two depend on the neighbouring cells, not on the row's `tile`.
  Road,
  Hill,
  Water,
};

struct FlatRow {
  std::string_view code;
  // Whether the area's ground is drawn below the tile. It may be all that a row asks for: G has no
  // tile.
  bool grass = false;
  // A whole file name for Fixed, but only the stem for Variant, as in "rocks". Empty where the
  // naming supplies the name by itself.
  std::string_view tile;
  Naming naming = Naming::Fixed;
};

// Rows with ground but no tile often leave the picture to kSprites: GM is plain ground here and
// gets mountain.png there. HM has a tile in both, hill.png below and mountain.png above.
constexpr FlatRow kFlatTiles[] = {
    {.code = "SD1", .tile = "stairs_down1.png"},
    {.code = "SD2", .tile = "stairs_down2.png"},
    {.code = "SD3", .tile = "stairs_down3.png"},
    {.code = "SD4", .tile = "stairs_down4.png"},
    {.code = "SU1", .tile = "StairsUp.png"},
    {.code = "SU2", .tile = "StairsUp.png"},
    {.code = "SU3", .tile = "StairsUp.png"},
    {.code = "SU4", .tile = "StairsUp.png"},
    {.code = "SB1", .tile = "stairs_b1.png"},
    {.code = "SB2", .tile = "stairs_b2.png"},
    {.code = "SB3", .tile = "stairs_b3.png"},
    {.code = "SB4", .tile = "stairs_b4.png"},
    {.code = "TD", .tile = "ladder_down.png"},
    {.code = "D", .naming = Naming::Door},
    {.code = "OD", .naming = Naming::OpenDoor},
    {.code = "G", .grass = true},
    {.code = "CHARRED", .tile = "charred_floor.png"},
    {.code = "GT_*", .grass = true},
    {.code = "GR_*", .grass = true, .tile = "rocks", .naming = Naming::Variant},
    {.code = "SHRUB", .grass = true, .tile = "shrub.png"},
    {.code = "DIRTPATCH", .grass = true, .tile = "dirtpatch.png"},
    {.code = "SMALLHILL", .grass = true, .tile = "smallhill.png"},
    {.code = "FARM", .grass = true, .tile = "farm.png"},
    {.code = "farmitem*", .grass = true, .naming = Naming::Code},
    {.code = "GM", .grass = true},
    {.code = "HM", .tile = "hill.png"},
    {.code = "BUILDING", .grass = true},
    {.code = "townportal", .grass = true, .tile = "portal.png"},
    {.code = "well", .grass = true, .tile = "well.png"},
    {.code = "SHOP*", .grass = true},
    {.code = "qv2*", .grass = true},
    {.code = "bld_*", .grass = true},
    {.code = "CABIN*", .grass = true},
    {.code = "HOUSE1L", .grass = true},
    {.code = "HOUSE1R", .grass = true},
    {.code = "cave", .grass = true},
    {.code = "tunnel", .grass = true},
    {.code = "tower*", .grass = true},
    {.code = "dungeon*", .grass = true},
    {.code = "end_dng*", .grass = true},
    {.code = "ROAD", .grass = true, .naming = Naming::Road},
    {.code = "HILL", .grass = true, .naming = Naming::Hill},
    {.code = "WATER", .grass = true, .naming = Naming::Water},
    {.code = "HT", .naming = Naming::Hill},
    {.code = "ruin*", .grass = true},
    {.code = "town*", .grass = true},
    {.code = "s2_*", .grass = true},
    {.code = "graphic*", .grass = true, .naming = Naming::Suffix},
    {.code = "igraphic*", .naming = Naming::Suffix},
    {.code = "entrance*", .naming = Naming::Code},
    {.code = "misc*", .grass = true, .naming = Naming::Code},
};

// A picture that may be larger than its cell. Rows without a frame keep the default one.
struct SpriteRow {
  std::string_view code;
  std::string_view tile;
  Naming naming = Naming::Fixed;
  // Size and offset from the cell's top-left corner at full cell size; drawing scales them to the
  // current one.
  ImageFrame frame;
};

constexpr ImageFrame kShopFrame{64, 72, 0, -4};
// Reaches 8 pixels past a 32-pixel cell on all four sides: from -8 to -8 + 48 = 40.
constexpr ImageFrame kHouseFrame{48, 48, -8, -8};
// The same overhang to the left and above, but reaching -8 + 80 = 72 to the right and below.
constexpr ImageFrame kRuinFrame{80, 80, -8, -8};

// Used outdoors only, as the dungeon's passes do not ask for sprites.
constexpr SpriteRow kSprites[] = {
    {.code = "SHOP1L", .tile = "shop1_l.png", .frame = kShopFrame},
    {.code = "SHOP1R", .tile = "shop1_r.png", .frame = kShopFrame},
    {.code = "SHOP2L", .tile = "shop2_l.png", .frame = kShopFrame},
    {.code = "SHOP2R", .tile = "shop2_r.png", .frame = kShopFrame},
    {.code = "SHOP1", .tile = "shop1_3.png", .frame = {96, 72, 0, -4}},
    {.code = "SMALLSHOP", .tile = "shop1.png", .frame = kShopFrame},
    {.code = "CABINF", .tile = "cabin.png", .frame = {64, 64}},
    {.code = "CABINB", .tile = "cabin_back.png", .frame = {64, 64}},
    {.code = "HOUSE1L", .tile = "house1l.png", .frame = kHouseFrame},
    {.code = "HOUSE1R", .tile = "house1r.png", .frame = kHouseFrame},
    {.code = "GM", .tile = "mountain.png", .frame = {32, 48, 0, -4}},
    {.code = "HM", .tile = "mountain.png", .frame = {32, 48, 0, -16}},
    {.code = "cave", .tile = "cave_entrance.png"},
    {.code = "tower*", .naming = Naming::Code, .frame = {40, 48, -4, -16}},
    {.code = "qv2_entrance", .tile = "qv2_entrance.png"},
    {.code = "qv2_dungeon2", .tile = "qv2_entrance2.png"},
    {.code = "dungeon*", .naming = Naming::Code},
    {.code = "end_dng*", .tile = "dungeon1.png", .frame = {32, 32, 0, -8}},
    {.code = "tunnel", .tile = "cave_entrance.png"},
    {.code = "ruin1", .tile = "ruin1.png", .frame = kRuinFrame},
    {.code = "ruin2", .tile = "ruin2.png", .frame = kRuinFrame},
    {.code = "ruin3", .tile = "ruin3.png", .frame = kRuinFrame},
    {.code = "ruin_block_1", .tile = "ruin_block_1.png", .frame = kRuinFrame},
    {.code = "ruin_block_2", .tile = "ruin_block_2.png", .frame = kRuinFrame},
    {.code = "ruin_block_3", .tile = "ruin_block_3.png", .frame = kRuinFrame},
    {.code = "ruin_block_4", .tile = "ruin_block_4.png", .frame = kRuinFrame},
    {.code = "ruin_block_5", .tile = "ruin_block_5.png", .frame = kRuinFrame},
    {.code = "ruin_small*", .naming = Naming::Code},
    {.code = "GT_*", .tile = "trees", .naming = Naming::Variant, .frame = {32, 44, 0, -2}},
    {.code = "HT", .tile = "trees.png", .frame = {32, 48, 0, -16}},
    {.code = "bld_*", .naming = Naming::Code, .frame = {64, 64}},
    {.code = "town2_*", .naming = Naming::Code, .frame = {64, 64}},
    {.code = "town3_*", .naming = Naming::Code, .frame = {96, 64}},
    {.code = "town4_*", .naming = Naming::Code, .frame = {96, 96}},
    {.code = "s2_*", .naming = Naming::Code, .frame = {64, 64}},
    {.code = "town_*", .naming = Naming::Code},
    {.code = "qv2b_shop", .tile = "qv2_shop.png", .frame = {96, 96, 4, -20}},
    {.code = "qv2b_craft", .tile = "qv2_craft.png", .frame = {96, 96, 0, -16}},
    {.code = "qv2b_inn", .tile = "qv2_inn.png", .frame = {160, 96, 0, 4}},
    {.code = "qv2b_windmill", .tile = "qv2_windmill.png", .frame = {96, 96, 0, -16}},
    {.code = "qv2b_ruin", .tile = "qv2_ruin.png", .frame = {72, 72}},
};

// Ground by area group, for areas that name no ground of their own.
struct GroundRow {
  std::string_view code;
  std::string_view tile;
};

// Also the answer for groups that the table does not list.
constexpr std::string_view kUsualGround = "grass3.png";
constexpr GroundRow kGrounds[] = {
    {"NH1", kUsualGround}, {"AW1", "grass4.png"}, {"AV1", "grass4.png"}, {"MH1", "grass2.png"},
    {"MP1", "grass2.png"}, {"MV1", "grass2.png"}, {"BH1", "grassy.png"}, {"EP1", "grass.png"},
    {"EF1", "grass.png"},  {"EF2", "grass.png"},  {"R1", "grassd.png"},
};

// Both states are kept together so that a door does not change its style on opening.
struct Doors {
  std::string_view closed;
  std::string_view open;
};

constexpr Doors kPlainDoors{"dng_door.png", "dng_door_open.png"};
constexpr Doors kDungeonDoors{"dng_door2.png", "dng_door_open2.png"};

// Only this one wall has doors of its own; other walls share the plain pair.
const Doors& doorsFor(std::string_view wall) {
  return wall == "wall_dungeon.png" ? kDungeonDoors : kPlainDoors;
}

// Serves both tables, which have `code`, `tile` and `naming` in common. `wall` matters only to the
// two door namings, and as no sprite row uses those, spriteOf can leave it out.
std::string tileOfRow(const auto& row, Pos cell, std::string_view wall = "") {
  const std::string_view code = mapXY(cell);
  switch (row.naming) {
    // Goes on to the return below the switch, which gives the row's tile unchanged.
    case Naming::Fixed: break;
    case Naming::Code: return fmt::format("{}.png", code);
    // "GT_3" in the sprite table gives "trees" and "3", so trees3.png.
    case Naming::Variant: return fmt::format("{}{}.png", row.tile, secondWord(code));
    // The star in the pattern makes up for the separator: "graphic*" has 8 characters, and counted
    // from 1 the ninth of "graphic_cart" is the c.
    case Naming::Suffix: return fmt::format("{}.png", substr(code, strlen(row.code) + 1));
    case Naming::Door: return std::string(doorsFor(wall).closed);
    case Naming::OpenDoor: return std::string(doorsFor(wall).open);
    case Naming::Road: return std::string(getRoad(cell));
    case Naming::Hill: return std::string(getHill(cell));
    case Naming::Water: return std::string(getWater(cell));
  }
  return std::string(row.tile);
}

}  // namespace

std::string tilePath(std::string_view tile) {
  return std::string("graphics/tiles/").append(tile);
}

CellTiles tilesOf(Pos cell, std::string_view wall) {
  const FlatRow* row = rowForCode(kFlatTiles, mapXY(cell));
  // An unlisted code gives neither ground nor tile, and drawSquare then draws nothing for it.
  if (row == nullptr) return {};
  return {.grass = row->grass, .tile = tileOfRow(*row, cell, wall)};
}

// Lets drawOpenedDoor show the open door without a lookup of the cell's code.
std::string_view openDoorTile(std::string_view wall) {
  return doorsFor(wall).open;
}

std::optional<Sprite> spriteOf(Pos cell) {
  const SpriteRow* row = rowForCode(kSprites, mapXY(cell));
  // Most flat terrain ends here, having nothing that stands on it.
  if (row == nullptr) return std::nullopt;
  return Sprite{.tile = tileOfRow(*row, cell), .frame = row->frame};
}

// The view points into the constant tables and stays valid.
std::string_view getGrassTile(std::string_view areaGroup) {
  const GroundRow* row = rowForCode(kGrounds, areaGroup);
  return row == nullptr ? kUsualGround : row->tile;
}

// Collects the paths that are known without a map. A file named by several rows is listed as
// often, StairsUp.png four times.
std::vector<std::string> allTilePaths() {
  std::vector<std::string> paths;
  const auto add = [&paths](std::string_view tile) {
    // Leaves out empty tiles and stems such as "rocks" and "trees". Names built from a cell's code
    // are therefore not in the list.
    if (tile.ends_with(".png")) paths.push_back(tilePath(tile));
  };
  for (const FlatRow& row : kFlatTiles) add(row.tile);
  for (const SpriteRow& row : kSprites) add(row.tile);
  for (const GroundRow& row : kGrounds) add(row.tile);
  // Road, hill, water and door rows carry no tile of their own, so their files are added from here
  // on.
  for (const std::string_view tile : allAutotiles()) add(tile);
  for (const Doors& doors : {kPlainDoors, kDungeonDoors}) {
    add(doors.closed);
    add(doors.open);
  }
  return paths;
}

}  // namespace hollowmere
