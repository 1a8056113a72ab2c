/*
 * Draws an area once and then keeps it in step with the player. revealArea rebuilds the layers
 * from the bottom up: terrain, objects, chests and traps, then monsters and the minimap. After
 * that moveMap shifts the layers and adds up the shift in map_view.offset, which later drawing
 * needs to place images in the moved layer. Monsters are the exception: a refresh throws their
 * sprites away and draws them anew.
 */
#include "explore/view/map_view.h"

#include <string>
#include <string_view>
#include <vector>

#include "combat/magic/pets.h"
#include "explore/fog.h"
#include "explore/view/map_images.h"
#include "explore/view/minimap.h"
#include "explore/view/terrain.h"
#include "explore/view/tiles.h"
#include "platform/system.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/areas.h"
#include "world/objects.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

constexpr int kTallSize = 1;
// Half as tall again as a 32-pixel cell but standing on its bottom edge: -16 + 48 = 32.
constexpr ImageFrame kTallMobFrame{32, 48, 0, -16};

bool isBlank(std::string_view path) {
  return path.empty() || path == "blank";
}

// Reads how the current area looks, and notes its type for the minimap and the level generator.
AreaInfo readArea() {
  AreaInfo area = areaInfo(game.current_area);
  game.dng_type = area.level_type;
  // The minimap takes its ground colour from this stat, so it has to be set before drawMiniMap
  // runs.
  setStatString("areatype", area.level_type);
  if (area.ground.empty()) {
    if (area.isOutdoor()) platform::trace("Error retrieving grass.");
    area.ground = getGrassTile(getStatString("area"));
  }
  return area;
}

void revealDungeonObject() {
  for (const AreaObject& object : areaObjects()) {
    if (!isBlank(object.image)) drawMapObject(game.DungeonDraw, object.image, object.at);
  }
}

std::string imageOf(const Special& special) {
  if (special.type == SpecialType::Container) return getChestFile(special.special);
  // A hidden fixture yields no path, and drawSpecials then skips it.
  if (special.type == SpecialType::Fixture && !special.hidden) return getTrapFile(special.special);
  return "";
}

void drawSpecials(const std::vector<Special>& specials) {
  MapView& view = game.map_view;
  for (const Special& special : specials) {
    const std::string path = imageOf(special);
    if (isBlank(path)) continue;
    view.special_images.push_back({drawMapObject(view.specials, path, special.at), special.at});
  }
}

void revealDungeonMobs() {
  const CombatantId pet = petId();
  for (const CombatantId id : game.lvl_mobs_index) {
    CombatRecord* mob = findCombatant(id);
    if (mob == nullptr || !mob->alive || id == pet || isBlank(mob->file)) continue;
    mob->graphic_id =
        drawMapSprite(mob->file, mob->pos, mob->size == kTallSize ? kTallMobFrame : ImageFrame{});
  }
}

// Sprites are placed by screen position, so the layer must be back at zero before new ones go in.
void clearDungeonMobs() {
  game.DungeonMobs.clear();
  game.DungeonMobs.setPosition({});
}

// The layers move against the player's step.
Point shiftOf(Direction direction) {
  const Pos step = stepOf(direction);
  return {-step.x * game.grid_lengthx, -step.y * game.grid_lengthy};
}

void moveMapMobs(Direction direction) {
  game.DungeonMobs.moveBy(shiftOf(direction));
}

}  // namespace

Point getDrawXY(Pos cell) {
  // Window cells count from 1, and the player's own is (grid_adv_x, grid_adv_y). With grid_adv_x
  // at 6 and 32-pixel cells, his left side lies 5 * 32 = 160 past grid_offsetx.
  const Pos window = cell - game.adventurer + Pos{game.grid_adv_x, game.grid_adv_y};
  return {(window.x - 1) * game.grid_lengthx + game.grid_offsetx,
          (window.y - 1) * game.grid_lengthy + game.grid_offsety};
}

void revealArea() {
  const AreaInfo area = readArea();
  clearDungeon();
  drawTerrain(area);
  revealDungeonObject();
  game.map_view.specials = game.DungeonDraw.insert(platform::newGroup());
  drawSpecials(areaSpecials());
  revealDungeonMobs();
  drawMiniMap();
}

void redrawSpot(Pos cell) {
  redrawTerrain(readArea(), cell);
  revealDungeonSpecials(cell);
}

void revealDungeonSpecials(Pos cell) {
  // Without a drawn map there is no group to draw into.
  if (!game.map_view.specials.exists()) return;
  std::erase_if(game.map_view.special_images, [cell](const MapImage& shown) {
    if (shown.cell != cell) return false;
    shown.image.remove();
    return true;
  });
  drawSpecials(specialsAt(cell));
}

void DrawDoorOpening(Pos cell) {
  // Only the floor and wall are used, so the ground that readArea fills in is not needed.
  drawOpenedDoor(areaInfo(game.current_area), cell);
}

void refreshDungeon() {
  showSeenImages();
  refreshDungeonMobs();
}

void refreshDungeonMobs() {
  clearDungeonMobs();
  revealDungeonMobs();
}

// game.adventurer must already hold the new cell, because a refresh places the monsters relative
// to it.
void moveMap(Direction direction) {
  game.map_view.offset = game.map_view.offset + shiftOf(direction);
  game.DungeonDraw.setPosition(game.map_view.offset);
  moveMapMobs(direction);
  const bool revealed = revealFog();
  if (game.is_android) saveNextFogColumn();
  if (revealed) {
    refreshDungeon();
    drawMiniMap();
  } else {
    movementMiniMap();
  }
}

void clearDungeon() {
  game.DungeonDraw.clear();
  game.DungeonDraw.setPosition({});
  // Drops the offset, the image handles and the list of images waiting under the fog together, as
  // all of them belong to the cleared layer.
  game.map_view = {};
  clearDungeonMobs();
}

}  // namespace hollowmere
