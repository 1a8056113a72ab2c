// Empty bodies of functions that are called before they are built. This file only shrinks.

// shell
// end of shell

// world
// end of world

// explore
#include "explore/action_mode.h"
#include "explore/events/looting.h"
#include "explore/events/travel.h"
#include "explore/fog.h"
#include "explore/map_taps.h"
#include "explore/modal_buttons.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "explore/turns.h"
#include "explore/view/map_view.h"
#include "explore/view/minimap.h"
#include "explore/view/tiles.h"
#include "explore/wandering.h"
namespace hollowmere {
void start_timer() {}
void chestContents(int, bool) {}
void leaveDungeonLevel() {}
void movetoNewArea(AreaId, Pos, bool) {}
bool mapFog(Pos) {
  return {};
}
bool revealFog() {
  return {};
}
void fogAll() {}
void clearFogQueue() {}
void gridTouch(int, int) {}
bool canCastAt(CombatantId) {
  return {};
}
void move_buttons_event(const ButtonEvent&) {}
int getDistance(Pos, Pos) {
  return {};
}
int getDistance(Pos) {
  return {};
}
void setAdventurerXY(Pos) {}
Direction getButtonFromID(CombatantId) {
  return {};
}
std::vector<Pos> getSpellLineOfSight(Pos, Pos) {
  return {};
}
bool checkLineOfSight(Pos, Pos) {
  return {};
}
void moveAdventurer(Direction) {}
void checkCombat() {}
Point getDrawXY(Pos) {
  return {};
}
void revealArea() {}
void redrawSpot(Pos) {}
void revealDungeonSpecials(Pos) {}
void refreshDungeonMobs() {}
void clearDungeon() {}
void drawMiniMap() {}
void clearMiniMap() {}
std::string_view getGrassTile(std::string_view) {
  return {};
}
bool CheckNearbyMobs(int) {
  return {};
}
bool canMobMove(Pos) {
  return {};
}
bool moveMob(CombatantId, Pos) {
  return {};
}
}  // namespace hollowmere
// end of explore

// combat
// end of combat

// magic
// end of magic

// items
// end of items

// screen
// end of screen
