/*
 * Checks what the map layer draws, from the tile chosen for a cell code to the images that lie on
 * a cell after steps, redraws and zooming. layout lists the whole layer so that two drawings can
 * be compared, and framesAt measures the images on one cell; both walk the display tree.
 * showsMonsterAt and showsAnythingAt search the list of shown images instead. The last tests place
 * monsters past the corner of two walls, where drawing and aiming must agree on what the fog
 * hides.
 */
#include "explore/view/map_view.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/mob_turns.h"
#include "combat/fight/roster.h"
#include "explore/explore_fixture.h"
#include "explore/fog.h"
#include "explore/view/autotiles.h"
#include "explore/view/map_images.h"
#include "explore/view/tiles.h"
#include "explore/wandering.h"
#include "screen/abilities/targeting.h"
#include "screen/play/toggles.h"
#include "shell/helpers/widgets.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "support/map_picture.h"
#include "world/chests.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

using platform::Shown;
using testing::Contains;
using testing::ElementsAre;

class MapViewTest : public ExploreTest {
 protected:
  // Where every image of the map layer is, in the order of drawing, whether it can be seen or not.
  static std::vector<std::string> layout(Node group = game.DungeonDraw) {
    std::vector<std::string> lines;
    for (const Node child : group.children()) {
      // A group's children come before its own line, so a change in their order makes two layouts
      // differ.
      const std::vector<std::string> inner = layout(child);
      lines.insert(lines.end(), inner.begin(), inner.end());
      lines.push_back(fmt::format("{} {} {} {} {}", child.position().x, child.position().y,
                                  child.width(), child.height(), child.alpha()));
    }
    return lines;
  }

  // The map's images on a cell, back to front, as "width x height at offset".
  static std::vector<std::string> framesAt(Pos cell, Node group = game.DungeonDraw) {
    // Image positions are relative to the layer, which scrolls, so the layer's own position is
    // taken off the cell's.
    const Point corner = getDrawXY(cell) - game.DungeonDraw.position();
    std::vector<std::string> frames;
    for (const Node child : group.children()) {
      if (!child.children().empty()) {
        const std::vector<std::string> inner = framesAt(cell, child);
        frames.insert(frames.end(), inner.begin(), inner.end());
        continue;
      }
      const int width = static_cast<int>(child.width());
      const int height = static_cast<int>(child.height());
      // An image's position is its centre. With the cell's corner at (100, 100), a 34x41 image
      // centred on (117, 118) gives 117 - 17 - 100 = 0 and 118 - 20 - 100 = -2. The position of an
      // inner group is not added, so the result holds only for groups at the layer's origin.
      const Point offset = child.position() - Point{width / 2, height / 2} - corner;
      // Images may overhang their cell by a few pixels, while the next cell begins 24 or more away
      // in these tests. The limit of 8 keeps the first and drops the second.
      if (width == 0 || std::abs(offset.x) > 8 || std::abs(offset.y) > 8) continue;
      frames.push_back(fmt::format("{}x{} at {},{}", width, height, offset.x, offset.y));
    }
    return frames;
  }

  bool showsMonsterAt(CombatantId mob, Pos cell) const {
    const Point corner = getDrawXY(cell);
    return std::ranges::any_of(images(), [&](const Shown& image) {
      // The test monsters share one image file, so the name cannot tell two of them apart; only
      // the cell can.
      return image.name == combatant(mob).file && image.box.x == corner.x &&
             image.box.y == corner.y;
    });
  }

  // The player stands on the stairs between two walls, and after a relaunch has seen only the cells
  // straight beside him: the one past the walls' corner, up and to the left, is still in the fog.
  void arriveBetweenTwoWalls() {
    run([] {
      fillGrid(Cell::parse("X-1-0"), /*seen=*/false);
      // The last character is the player's own cell. The walls are above and to the left of him,
      // and the cells at (-1, -1) and (-2, -2) from him stay open for monsters.
      paintMap(near(-2, -2), {"..~", "..#", "~#<"});
      // The relaunch reads the level and its fog from the store, so both are saved before the
      // kill.
      SaveDungeonLevel();
      SaveFogLevel();
    });
    killAndRelaunch();
  }

  bool showsAnythingAt(Pos cell) const {
    const Point corner = getDrawXY(cell);
    return std::ranges::any_of(images(), [&](const Shown& image) {
      // Only an image that fills a 32 pixel cell exactly counts; a wall that overhangs its cell
      // does not.
      return image.box == Box{corner.x, corner.y, 32, 32};
    });
  }
};

TEST_F(MapViewTest, CellCodesPickTheirTilesAndSprites) {
  startInArena();
  const struct {
    std::string_view code;
    bool grass;
    std::string_view tile;
    std::string_view sprite;
  } cells[] = {
      {"F", false, "", ""},
      {"SD3", false, "stairs_down3.png", ""},
      {"D", false, "dng_door2.png", ""},
      {"GR_2", true, "rocks2.png", ""},
      {"GT_3b", true, "", "trees3b.png"},
      {"HM", false, "hill.png", "mountain.png"},
      {"townportal", true, "portal.png", ""},
      {"town4_hall", true, "", "town4_hall.png"},
      {"qv2b_inn", true, "", "qv2_inn.png"},
      {"graphic_land_misc1", true, "land_misc1.png", ""},
      {"igraphic_statue2", false, "statue2.png", ""},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.code);
    setMapXY({5, 5}, cell.code, /*force=*/true);
    const CellTiles tiles = tilesOf({5, 5}, "wall_dungeon.png");
    EXPECT_EQ(tiles.grass, cell.grass);
    EXPECT_EQ(tiles.tile, cell.tile);
    EXPECT_EQ(spriteOf({5, 5}).value_or(Sprite{}).tile, cell.sprite);
  }
}

TEST_F(MapViewTest, EveryTileOfTheTablesIsShipped) {
  launchAndSettle();
  // Goes through the tables themselves, so a tile that no other test draws is checked too.
  for (const std::string& path : allTilePaths()) EXPECT_TRUE(fileExists(path)) << path;
}

TEST_F(MapViewTest, AutotilesFollowTheirNeighboursAndCountTheEdgeAsTheirOwn) {
  startInArena();
  const auto paint = [](Pos topLeft, Pos bottomRight, std::string_view code) {
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
      for (int y = topLeft.y; y <= bottomRight.y; ++y) setMapXY({x, y}, code, /*force=*/true);
    }
  };
  paint({5, 1}, {7, 1}, "ROAD");
  paint({5, 5}, {6, 5}, "ROAD");
  // There is road to the left and right, and the map's edge above counts as a third arm.
  EXPECT_EQ(getRoad({6, 1}), "road-i-t.png");
  EXPECT_EQ(getRoad({5, 1}), "road-br.png");
  EXPECT_EQ(getRoad({6, 5}), "road-h.png");
  EXPECT_EQ(getRoad({15, 15}), "road-v.png");

  paint({1, 19}, {3, 21}, "HILL");
  paint({2, 20}, {2, 20}, "HT");
  EXPECT_EQ(getHill({3, 19}), "hill_tr.png");
  // The map's edge to the left and below counts as hill, so this corner gets the full tile.
  EXPECT_EQ(getHill({1, 21}), "hill.png");
  paint({3, 19}, {3, 19}, "G");
  // Only the diagonal neighbour is missing now, which calls for an inner corner. The HT cell
  // itself counts as hill.
  EXPECT_EQ(getHill({2, 20}), "hill_itr.png");

  paint({15, 5}, {17, 7}, "WATER");
  // The letters point to the water here, away from the shore: this cell is the lower left corner
  // of the pond.
  EXPECT_EQ(getWater({15, 7}), "water_itr.png");
  EXPECT_EQ(getWater({16, 5}), "water_b.png");
  EXPECT_EQ(getWater({16, 6}), "water.png");
}

TEST_F(MapViewTest, ImagesShrinkWithTheCellsRoundingDown) {
  profile = DeviceProfile::IPad;
  startInArena();
  setCell({5, 5}, "W-1");
  EXPECT_THAT(framesAt({5, 5}), ElementsAre("34x41 at 0,-2"));
  EXPECT_THAT(framesAt({0, 7}), ElementsAre("34x41 at 0,-2"));
  EXPECT_THAT(framesAt({0, 0}), ElementsAre());

  setViewExpanded(true);
  revealArea();
  // Three quarters of 34 by 41 is 25.5 by 30.75, which is cut to 25 by 30.
  EXPECT_THAT(framesAt({5, 5}), ElementsAre("25x30 at 0,-2"));
  EXPECT_THAT(framesAt({0, 7}), ElementsAre("25x22 at 0,-2"));
  EXPECT_THAT(framesAt({6, 6}), ElementsAre("24x24 at 0,0"));
}

TEST_F(MapViewTest, StepsScrollTheLayersAndShowWhatComesIntoSight) {
  startInArena({.seen = false});
  const Pos far = near(0, -5);
  EXPECT_FALSE(showsAnythingAt(far));
  for (const Direction step : {Direction::Up, Direction::Up, Direction::Left}) tapPad(step);
  // The player keeps his place on the screen and the layer moves the other way: one step left
  // shifts it 32 to the right, two steps up shift it 64 down.
  EXPECT_EQ(game.DungeonDraw.position(), Point(32, 64));
  EXPECT_EQ(getDrawXY(game.adventurer), game.adventurer_pos);
  EXPECT_TRUE(showsAnythingAt(far));

  redrawSpot(far);
  EXPECT_THAT(framesAt(far), ElementsAre("32x32 at 0,0"));
}

TEST_F(MapViewTest, ARedrawnCellLooksAsAfterAFullDraw) {
  startInArena({.seen = false});
  for (const Pos wall : {Pos{1, 4}, {1, 5}, {1, 6}, {2, 5}, near(1, 0), near(1, 1), near(2, 0)}) {
    setCell(wall, "W-1");
  }
  getDungeonChest(near(-1, 0));
  revealArea();

  for (const Pos cell : {Pos{1, 5}, near(1, 0), near(-1, 0)}) {
    setMapXY(cell, "CHARRED", /*force=*/true);
    redrawSpot(cell);
  }
  // Taken before the full draw, which puts its own result in the same layer.
  const std::vector<std::string> redrawn = layout();
  revealArea();
  EXPECT_EQ(redrawn, layout());
}

TEST_F(MapViewTest, AMissingTileIsReplacedAndReported) {
  addResource(std::string(kMissingMapImage), "");
  startInArena();
  setMapXY(near(1, 0), "igraphic_unheardof", /*force=*/true);
  redrawSpot(near(1, 0));
  EXPECT_THAT(framesAt(near(1, 0)), ElementsAre("32x32 at 0,0", "32x32 at 0,0"));
  EXPECT_TRUE(showsImage(kMissingMapImage));
  EXPECT_THAT(takeProblems(), Contains(testing::HasSubstr("unheardof.png")));
}

TEST_F(MapViewTest, TheMinimapShowsSeenCellsAndFollowsThePlayer) {
  startInArena({.seen = false});
  const auto squares = [] { return game.minimap.ground.children().size(); };
  rest();
  EXPECT_EQ(squares(), 9U * 9U);
  tapPad(Direction::Right);
  // Sight reaches four cells each way, which made the first square 9 by 9; a step to the right
  // adds one column of 9.
  EXPECT_EQ(squares(), 10U * 9U);
  tapPad(Direction::Left);
  EXPECT_EQ(squares(), 10U * 9U);
  EXPECT_EQ(game.minimap.dot.position(), Point(2 * kArenaCentre.x + 1, 2 * kArenaCentre.y + 6));

  miniMapSwitch();
  tapPad(Direction::Left);
  tapPad(Direction::Right);
  EXPECT_THAT(game.DungeonMiniMap.children(), ElementsAre());
}

TEST_F(MapViewTest, WalkingAndRedrawingAddNothingToTheDisplay) {
  startInArena({.seen = false});
  const Pos chest = near(0, 2);
  getDungeonChest(chest);
  const auto walkAbout = [&] {
    tapPad(Direction::Right);
    tapPad(Direction::Left);
    redrawSpot(chest);
    redrawSpot({1, 1});
    settle();
  };
  // The first round may add what was not drawn before. It ends where it began, so the rounds after
  // it must leave both counts alone.
  walkAbout();
  const std::size_t objects = displayObjectCount();
  const std::size_t waiting = game.map_view.DungeonGraphics.size();
  for (int i = 0; i < 20; ++i) walkAbout();
  EXPECT_EQ(displayObjectCount(), objects);
  EXPECT_EQ(game.map_view.DungeonGraphics.size(), waiting);
}

// The player comes down the stairs between two walls. Until he takes a step or rests, he has seen
// only the cells straight beside him: the one past the walls' corner is still in the fog.
TEST_F(MapViewTest, AMonsterBesideThePlayerShowsOnACellThatHeHasNotSeenYet) {
  const Pos corner = kArenaCentre + Pos{-1, -1};
  const Pos farther = kArenaCentre + Pos{-2, -2};
  const struct {
    std::string_view road;
    Pos start;
    std::function<void(CombatantId)> bringBeside;
  } roads[] = {
      {"the level's load", corner, [](CombatantId) {}},
      {"a wandering step", farther,
       [this](CombatantId) {
         // Scripted rolls take chance out of the wandering, so that the step leads to the corner.
         scriptRolls({1, 1, 1});
         run(getMobMovement);
       }},
      {"its turn in a fight", farther,
       [this](CombatantId mob) {
         run([mob] {
           inCombatCheck(mob);
           getMobAttack(mob);
         });
       }},
  };
  startInArena();
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    // The monster is placed first because the relaunch during the arrival must load it with the
    // level.
    const CombatantId mob = placeMob("t_walker", road.start);
    arriveBetweenTwoWalls();
    ASSERT_TRUE(mapFog(corner));
    if (road.start == farther) {
      EXPECT_FALSE(showsMonsterAt(mob, farther)) << "two cells off, the fog still hides it";
    }

    road.bringBeside(mob);
    ASSERT_EQ(combatant(mob).pos, corner);
    EXPECT_TRUE(showsMonsterAt(mob, corner));
    // Showing the monster must not uncover its cell.
    EXPECT_TRUE(mapFog(corner));
    run([mob] {
      if (game.combat > 0) endCombat();
      deletePlacedMob(mob);
    });
  }
}

// The same arrival. With a spell chosen, the monster that shows past the corner is framed and a tap
// casts at it; one two cells off, in sight but in the fog, is neither drawn nor aimed at.
TEST_F(MapViewTest, AMonsterThatShowsBesideThePlayerCanBeAimedAt) {
  const Pos corner = kArenaCentre + Pos{-1, -1};
  const Pos farther = kArenaCentre + Pos{-2, -2};
  startInArena();
  const CombatantId beside = placeMob("t_post", corner);
  const CombatantId hidden = placeMob("t_post", farther);
  arriveBetweenTwoWalls();
  ASSERT_TRUE(mapFog(corner));
  ASSERT_TRUE(showsMonsterAt(beside, corner));
  ASSERT_FALSE(showsMonsterAt(hidden, farther));

  run([] {
    game.active_ability = "t_bolt";
    getSpellHighlight();
  });
  // Both monsters are within t_bolt's range of 3, so it is the fog that leaves the farther one
  // unframed.
  EXPECT_EQ(game.DungeonPCHighlight.children().size(), 1U);
  EXPECT_EQ(game.possible_spell_target, beside);
  // The covered cell is tapped first, while no fight is on; the cast at the corner then starts
  // one.
  tapCell(farther);
  settle();
  EXPECT_EQ(game.combat, 0);
  tapCell(corner);
  settle();
  EXPECT_TRUE(isMobInCombat(beside));
  EXPECT_FALSE(isMobInCombat(hidden));
}

}  // namespace
}  // namespace hollowmere
