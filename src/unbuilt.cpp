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
#include "screen/abilities/ability_bar.h"
#include "screen/abilities/description_box.h"
#include "screen/abilities/effect_phrases.h"
#include "screen/abilities/targeting.h"
#include "screen/endings/achievements.h"
#include "screen/endings/endings.h"
#include "screen/endings/scores.h"
#include "screen/layers.h"
#include "screen/play/figure.h"
#include "screen/play/game_menu.h"
#include "screen/play/log_view.h"
#include "screen/play/panel.h"
#include "screen/play/toggles.h"
#include "screen/play/vitals.h"
#include "screen/sheets/character_sheet.h"
#include "screen/sheets/monster_sheet.h"
namespace hollowmere {
void getAbilityButtons() {}
void clearAbilities() {}
void showBuffs() {}
void activateAbility(int) {}
void activateHealthPotion() {}
void activateIdentify() {}
void clearActiveAbility() {}
void showAbilityDescription() {}
void clearAbilityDescription() {}
std::string fixDamageType(std::string_view) {
  return {};
}
std::string getEffectDescription(std::string_view, int) {
  return {};
}
std::string describeEffects(std::string_view, int) {
  return {};
}
void getSpellHighlight() {}
void pcHighlight() {}
std::vector<platform::Achievement> allAchievements() {
  return {};
}
void unlockAchievement(std::string_view) {}
void doKillAchievements(int) {}
void zt_showAchievements() {}
void zt_setHighScore(std::int64_t) {}
void zt_showLeaderboards() {}
void pcRIP() {}
void PCWin(std::string_view) {}
void addtoScore(std::int64_t) {}
void addToScores(const ScoreRecord&) {}
void highScores() {}
void askToClearHighScores() {}
void dismissModal() {}
void clearAll() {}
void clearStatusBox() {}
void clearUI() {}
void clearEffects() {}
void clearMobStatus() {}
void clearPCHighlight() {}
void clearPCStatus() {}
std::string getRace() {
  return {};
}
void drawAdventurer(std::string_view) {}
void clearAdventurer() {}
void showInGameMenu(bool) {}
void ingamemenu_event(const ButtonEvent&) {}
void statusBox() {}
void insertRollString(std::string_view, CombatantId) {}
std::string ChopWords(std::string_view, int) {
  return {};
}
BrokenLine breakLine(std::string_view, int) {
  return {};
}
void setup_dungeon_panel() {}
void setupGridButtons() {}
void soundSwitch(bool) {}
void miniMapSwitch() {}
void zoomSwitch() {}
void setViewExpanded(bool) {}
bool isViewExpanded() {
  return {};
}
void refreshCharacterStats() {}
void refreshMobStatus() {}
void showCharacter() {}
void showCharacterPanel() {}
std::string getClassName() {
  return {};
}
void identifyMob(CombatantId) {}
}  // namespace hollowmere
// end of screen
