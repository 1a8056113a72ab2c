/*
 * Ends a game by death or victory, both over a freshly opened modal screen. pcRIP closes the
 * visit, deletes the saved map and builds one ScoreRecord that feeds both the score table and the
 * epitaph. PCWin keeps the character, resets the portal stats and raises the difficulty before
 * adding the score for it. game.pc_is_dead guards both: once pcRIP has set it, neither goes past
 * its first line.
 */
#include "screen/endings/endings.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>
#include "combat/fight/roster.h"
#include "items/trade/store.h"
#include "platform/controls.h"
#include "screen/endings/achievements.h"
#include "screen/endings/scores.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/sheets/character_sheet.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/names.h"
#include "shell/helpers/widgets.h"
#include "shell/menus/menu_buttons.h"
#include "shell/store/fortune.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr std::int64_t kVictoryScorePerDifficulty = 20000;

// A screen left open would keep its buttons live under the ending.
void openEndScreen() {
  // Closing comes before openScreen, since dismissModal would wipe the new backdrop and drop the
  // modal flag.
  dismissModal();
  platform::removeTextField();
  clearAll();
  clearPCHighlight();
  openScreen();
}

Node drawParagraph(std::string_view text, double top, Colour colour) {
  return game.DungeonModal.insert(
      platform::newWrappedText(text, {25, top}, 39, {.size = 13, .colour = getColor(colour)}));
}

void ripDB() {
  game.pc_is_dead = true;
  endVisit();
  removeAllCombatants();
  deleteSavedMap();
}

void drawEpitaph(const ScoreRecord& record) {
  game.DungeonModal.insert(drawImage("graphics/rip.png", {85, 20, 150, 150}));
  drawParagraph(
      fmt::format("Here lies {}, who gallently adventured through the land, killing {} beasts, "
                  "bandits, goblins and other such evil creatures while amassing {} gold coins "
                  "and a score of {} before falling to {}.",
                  shownName(record.name), record.kills, record.gold, record.score, record.killedBy),
      200, Colour::White);
  drawFootButton("game_over", "Main Menu", mm_buttons_event);
}

void drawVictory(std::string_view bossName) {
  constexpr double kTop = 120;
  game.DungeonModal.insert(drawImage("graphics/winner.png", {60, 20, 197, 74}));
  const Node praise = drawParagraph(
      fmt::format("You have explored the land and put an end to {}, which will put you into the "
                  "songs of the bards for all time.  Congratulations!",
                  bossName),
      kTop, Colour::Yellow);
  // Placed from the measured height of the first paragraph, because a long boss name can wrap it
  // onto more lines.
  drawParagraph(
      "You will now be transported back to the beginning of the adventure, where you can face "
      "mobs of higher difficulty and reach even higher levels of power.  New levels and items are "
      "unlocked at this difficulty.",
      kTop + praise.height() + 20, Colour::Cyan);
  drawFootButton("pc_win", "Let's Do It Again!", mm_buttons_event);
}

}  // namespace

void pcRIP() {
  if (game.pc_is_dead) return;
  // With Action Mode off, pcHighlight draws no new frames over the ending.
  game.qv2_action = false;
  openEndScreen();
  ripDB();
  bankFortune();
  // The non-combat cause fills in only when combat_mob_id is 0 and no killer has been named.
  if (game.combat_mob_id == 0 && game.killed_by.empty()) game.killed_by = game.noncombat_damage;
  // Gold counts only what was gained beyond the starting sum: 500 with a start of 150 records 350,
  // and 120 records 0 rather than -30.
  const ScoreRecord record{
      .name = game.character_name,
      .className = getClassName(),
      .kills = getStat("kills"),
      .gold = std::max<std::int64_t>(getStat64("gold") - getStat64("starting_gold"), 0),
      .score = getStat64("score"),
      .killedBy = game.killed_by,
  };
  addToScores(record);
  drawEpitaph(record);
}

void PCWin(std::string_view bossName) {
  if (game.pc_is_dead) return;
  openEndScreen();
  setStat("winning", 1);
  clearStoreStocks();
  bankFortune();
  for (const std::string_view stat : {"portal_x", "portal_y", "portal_level"}) setStat(stat, 0);
  raiseStat("difficulty");
  // Reads the difficulty after the raise, so a win that takes it from 1 to 2 adds 40000.
  addtoScore(kVictoryScorePerDifficulty * getStat("difficulty"));
  game.killed_by = "Winner";
  unlockAchievement("a_winner");
  drawVictory(bossName);
}

}  // namespace hollowmere
