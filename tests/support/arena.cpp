/*
 * Replaces the current level with an open square and puts single cells and monsters on it. Each
 * change is saved as well as drawn, so the stored level and the screen agree.
 */
#include "support/arena.h"

#include "explore/position.h"
#include "explore/view/map_view.h"
#include "shell/launch/level_loading.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/visit.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {

void enterArena(const Arena& arena) {
  endVisit();
  game.current_area = arena.depth;
  // Depth 1 thus has power 0.
  game.dng_power = arena.depth - 1;
  game.grid_maxX = kArenaSize;
  game.grid_maxY = kArenaSize;
  fillGrid(Cell::parse("F-0-0"), arena.seen);
  recordDungeonLevel(arena.depth, {.width = kArenaSize,
                                   .height = kArenaSize,
                                   .level_type = "random",
                                   .floor = "dng_floor1.png",
                                   .wall = "wall_dungeon.png"});
  setAdventurerXY(kArenaCentre);
  SaveDungeonLevel();
  showArea();
}

void setCell(Pos cell, std::string_view value) {
  setMapXY(cell, value, /*force=*/true);
  SaveDungeonRow(cell.x);
  revealArea();
}

// The mobs are fetched again after the save, which can disturb a player record that was set by
// hand; FightTest::foe keeps a copy across this call.
CombatantId placeMob(std::string_view monsterId, Pos cell) {
  const CombatantId id = spawnMob(monsterId, cell);
  SaveLevelCache();
  getDngLevelMobs();
  refreshDungeonMobs();
  return id;
}

}  // namespace hollowmere
