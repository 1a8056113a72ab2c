/*
 * Lays out the fixed parts of the play screen and fills the list of tap boxes for the map.
 * setup_dungeon_panel clears the old furniture and rebuilds it in turn, from the vampire's shade
 * up to the grid. The panel buttons and the direction pad both use addPanelBox, an invisible touch
 * box with its picture drawn separately, while the map cells are recorded in game.grid_buttons.
 */
#include "screen/play/panel.h"

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include "explore/direction.h"
#include "screen/abilities/ability_bar.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/figure.h"
#include "screen/play/log_view.h"
#include "screen/play/vitals.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "world/areas.h"

namespace hollowmere {
namespace {

constexpr double kBoxSize = 35;
constexpr int kPanelBoxKind = 1;

void addPanelBox(std::string_view id, Point topLeft) {
  game.DungeonUI.insert(getTouchButton(id, {topLeft.x, topLeft.y, kBoxSize, kBoxSize},
                                       kInvisibleButton, kPanelBoxKind));
}

// Runs before the black panel and the buttons are inserted into the same layer, so that the shade
// does not cover them.
void dimDaylightForVampire() {
  if (areaInfo(game.current_area).isOutdoor() && lower(getRace()) == "vampire") {
    drawPanel(game.DungeonUI, platform::kWholeScreen, {0, 0, 0, 72});
  }
}

void getGamePanelButton(std::string_view id, Point topLeft, std::string_view icon) {
  addPanelBox(id, topLeft);
  drawIcon(game.DungeonUI, icon, topLeft + Point(15, 20), kBoxSize);
}

void getGamePanelButtons() {
  getGamePanelButton("ingamemenu", {5, 440}, "graphics/buttons/ingamemenu_button.png");
  getGamePanelButton("character", {45, 440}, "graphics/buttons/character.png");
  getGamePanelButton("use", {85, 440}, "graphics/buttons/use.png");
  getGamePanelButton("health_potion", {125, 440}, "graphics/buttons/potion_red.png");
  game.DungeonUI.insert(getLabel({125, 465, kBoxSize, 12}, 12, Align::Right, platform::kWhite,
                                 std::to_string(getStat("health_potions"))));
}

void setupUIMovementButtons(Point topLeft, double step) {
  // On an edge that two boxes share, the later one wins.
  for (const Direction direction :
       {Direction::Up, Direction::UpLeft, Direction::UpRight, Direction::Left, Direction::Right,
        Direction::Down, Direction::DownLeft, Direction::DownRight}) {
    // Adding {1, 1} moves steps of -1 to 1 onto places 0 to 2. A step of {1, 0} becomes {2, 1}, a
    // box at 279, 395. The middle place gets no box.
    const Pos place = stepOf(direction) + Pos{1, 1};
    addPanelBox(directionId(direction), topLeft + Point(place.x * step, place.y * step));
  }
  game.DungeonUI.insert(drawImage("graphics/buttons/arrows.png", {208, 360, 109, 109}));
}

// Records the box in the game state and returns just an invisible image for the caller to insert;
// no touch button is made here.
Node getGridButton(std::string id, Box box) {
  game.grid_buttons.push_back({std::move(id), box, kPanelBoxKind});
  return drawImage(kInvisibleButton, box);
}

// Columns and rows count from 1. With cells of 32, column 5 starts 128 to the right of the grid's
// offset.
void setupGridButton(int column, int row) {
  const Box box{(column - 1) * game.grid_lengthx + game.grid_offsetx,
                (row - 1) * game.grid_lengthy + game.grid_offsety, kBoxSize, kBoxSize};
  game.DungeonUI.insert(getGridButton(fmt::format("grid-{}-{}", column, row), box));
}

}  // namespace

void setup_dungeon_panel() {
  clearUI();
  dimDaylightForVampire();
  drawPanel(game.DungeonUI, {0, 360, 320, 120}, platform::kBlack);
  statusBox();
  refreshCharacterStats();
  getAbilityButtons();
  getGamePanelButtons();
  setupUIMovementButtons({209, 360}, kBoxSize);
  setupGridButtons();
}

void setupGridButtons() {
  // Zooming calls this without rebuilding the panel. Boxes of the former cell size would otherwise
  // stay in the list beside the new ones.
  game.grid_buttons.clear();
  // The boxes are larger than the cells. In this order the last box that holds a point is that of
  // the cell it lies in.
  for (int column = 1; column <= game.grid_width; ++column) {
    for (int row = 1; row <= game.grid_height; ++row) setupGridButton(column, row);
  }
}

}  // namespace hollowmere
