/*
 * Runs the checks for the cell the player is on: texts, shops, stairs, portals and exits, then
 * containers, monsters and traps. Most ways off the cell are put as a yes-or-no question, and the
 * move happens in the function handed over with it, once the player agrees. In combat the shops,
 * the ways up, the special entrances and the area exits are left out. The dungeon entrance is
 * remembered in the settings, so that climbing out of the first level leads back to it.
 */
#include "explore/events/cell_events.h"

#include <algorithm>
#include <string_view>

#include "combat/magic/teleports.h"
#include "explore/events/looting.h"
#include "explore/events/questions.h"
#include "explore/events/traps.h"
#include "explore/events/travel.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "items/screens/craft_screens.h"
#include "items/screens/store_screens.h"
#include "shell/store/game_state.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/areas.h"
#include "world/grid.h"
#include "world/objects.h"
#include "world/start_area.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

void CheckObjectDescriptions() {
  for (const AreaObject& object : objectsAt(game.adventurer)) {
    if (!object.description.empty()) status(object.description);
  }
}

void CheckStore() {
  const std::string_view marker = mapXYSpecial(game.adventurer);
  if (marker == "craftarmor") {
    zt_buy_gems();
  } else if (marker == "craftweapon" || marker == "craftall") {
    game.craft_item_start = "weapon";
    craftItem("weapon");
  } else if (marker == "store") {
    zt_buy_items(StockKind::Combat);
  }
}

void goDown() {
  qv2_createNewDungeonLevel(1);
}

// The dungeon entrance that a character last stood on, or else the hamlet's start cell.
Pos wayOutOfDungeon() {
  // CheckSpecial stores these two. Unless both are above 0, the start cell is used.
  const Pos entrance{getSetting("entrance_x"), getSetting("entrance_y")};
  return entrance.x > 0 && entrance.y > 0 ? entrance : kStartCell;
}

void goUp() {
  // Level 1 is the top of the dungeon, so going up from there leaves it.
  if (game.current_area == 1) {
    movetoNewArea(kStartArea, wayOutOfDungeon());
  } else {
    qv2_createNewDungeonLevel(-1);
  }
}

// The player can flee a fight downwards, but never upwards.
void CheckStairsCombat() {
  const std::string_view code = mapXY(game.adventurer);
  if (code.starts_with("SD")) {
    askYesNo("Stairs Down", "Do you want to climb down?", goDown);
  } else if (code == "TD") {
    askYesNo("Ladder Down", "Do you want to climb down?", goDown);
  } else if (code == "PORTAL") {
    askYesNo("Portal", "Do you want to enter the swirling mists?", goDown);
  }
}

void CheckStairs() {
  if (mapXY(game.adventurer).starts_with("SU")) {
    askYesNo("Stairs Up", "Do you want to climb up?", goUp);
  } else {
    // Out of combat the ways down are offered as well, by the same code that serves a fight.
    CheckStairsCombat();
  }
}

int deeperEntranceDepth() {
  if (getStat("difficulty") > 0) return 10;
  const int level = getStat("level");
  // Twice the level, from 6 at level 3 up to the cap of 25, reached at level 13 (26 is cut to 25).
  // Levels 1 and 2 give 5.
  return level > 2 ? std::min(2 * level, 25) : 5;
}

void CreateDeeperQV2() {
  status("You climb down a long flight of stairs and jump through a trap door.");
  qv2_createNewDungeonLevel(deeperEntranceDepth(), /*trap=*/true);
}

void CheckSpecial() {
  const std::string_view code = mapXY(game.adventurer);
  if (code == "qv2_entrance") {
    // Stored before the question is put, so the cell is remembered even if the player declines.
    setSetting("entrance_x", game.adventurer.x);
    setSetting("entrance_y", game.adventurer.y);
    askYesNo("Dungeon Entrance", "Do you want to enter the dungeon?", goDown);
  } else if (code == "townportal") {
    askYesNo("Town Portal", "Do you want to enter the portal?", TeleportToDungeon);
  } else if (code == "qv2_dungeon2") {
    askYesNo("Dungeon Entrance", "Do you want to enter a deeper level of the dungeon?",
             CreateDeeperQV2);
  }
}

// An exit asks even when it leads nowhere; an entrance only when it is linked.
void CheckExit() {
  const std::string_view marker = mapXYSpecial(game.adventurer);
  const bool isExit = marker == "CONNECT" || marker == "EXIT" || marker == "tunnel" ||
                      marker.starts_with("end_dng");
  if (!isExit && marker != "ENTRANCE") return;
  const AreaCell target = findAreaConnection({game.current_area, game.adventurer});
  // Only a target numbered above the start area counts as a link.
  const bool linked = target.level > kStartArea;
  if (!isExit && !linked) return;
  // The target is captured by value because the answer may come after this function has returned.
  askYesNo("Area Connection", "Do you want to leave this area?", [target, linked] {
    if (linked) movetoNewArea(target.level, target.at);
  });
}

}  // namespace

void moveCheck() {
  CheckObjectDescriptions();
  // Tested before CheckNearbyMobs runs, so whatever that call changes cannot affect which
  // questions this step asks.
  if (game.combat == 0) {
    CheckStore();
    CheckStairs();
    CheckSpecial();
    CheckExit();
  } else {
    CheckStairsCombat();
  }
  CheckChests();
  // The monsters are redrawn only when the check reports something.
  if (CheckNearbyMobs()) refreshDungeonMobs();
  CheckTraps();
}

}  // namespace hollowmere
