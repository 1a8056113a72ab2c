/*
 * Keeps finished characters in the dng_scores table and draws the ten best. addToScores stores a
 * row and then hands the score to the leaderboard service. The clearing question is answered
 * through clearscoresOnComplete, which uses game.score_screen, set by drawScoreTable, to tell
 * whether the screen is still up.
 */
#include "screen/endings/scores.h"

#include <string_view>
#include "platform/alerts.h"
#include "platform/system.h"
#include "screen/endings/achievements.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/names.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/widgets.h"
#include "shell/menus/menu_buttons.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

void ensureScoreTable() {
  db().exec("CREATE TABLE IF NOT EXISTS dng_scores (name, class, kills, gold, score, killedby)");
}

// Dropping the table renews its columns as well as emptying it; CREATE TABLE IF NOT EXISTS leaves
// an existing layout alone.
void clearHighScores() {
  db().exec("DROP TABLE IF EXISTS dng_scores");
  ensureScoreTable();
}

// Buttons count from 1 in the order that askToClearHighScores lists them, so YES is 2; swapping
// them there would make NO clear the table.
void clearscoresOnComplete(int button) {
  constexpr int kYes = 2;
  if (button != kYes) return;
  clearHighScores();
  // The question leaves the screen's buttons live, so the player may have gone elsewhere.
  if (!game.score_screen.exists()) return;
  // highScores adds to the modal layer without emptying it, so the old screen must go first.
  dismissModal();
  highScores();
}

void drawScoreTable() {
  const Node table = game.DungeonModal.insert(platform::newGroup());
  game.score_screen = table;
  double top = 160;
  const Rgba yellow = getColor(Colour::Yellow);
  drawText(table, {10, top}, 13, yellow, "Name");
  drawText(table, {130, top}, 13, yellow, "Score");
  drawText(table, {190, top}, 13, yellow, "Class");
  drawText(table, {275, top}, 13, yellow, "Kills");
  // Ten rows at 20 apart run from 180 to 360, above the buttons centred at 440.
  for (const Row& row : db().query("SELECT * FROM dng_scores ORDER BY score DESC LIMIT 10")) {
    top += 20;
    drawText(table, {10, top}, 11, platform::kWhite, shownName(row.text("name")));
    drawText(table, {130, top}, 12, platform::kWhite, row.text("score"));
    drawText(table, {190, top}, 11, platform::kWhite, row.text("class"));
    table.insert(
        getLabel({280, top, 20, 12}, 12, Align::Right, platform::kWhite, row.text("kills")));
  }
}

void drawCornerButton(std::string_view id, double x, std::string_view icon) {
  game.DungeonModal.insert(
      getButton(id, {x, 440}, 50, 50, mm_buttons_event, {.image = kPlainButton}));
  drawIcon(game.DungeonModal, icon, {x, 442}, 35);
}

}  // namespace

void addtoScore(std::int64_t points) {
  raiseStat("score", points);
}

void addToScores(const ScoreRecord& record) {
  // Needed before the count, which would otherwise query a table that may not exist yet.
  ensureScoreTable();
  // An empty table may have other columns.
  if (getSQLCount("dng_scores") == 0) clearHighScores();
  db().exec(
      "INSERT INTO dng_scores (name, class, kills, gold, score, killedby) VALUES (?, ?, ?, ?, ?, "
      "?)",
      record.name, record.className, record.kills, record.gold, record.score, record.killedBy);
  zt_setHighScore(record.score);
}

void highScores() {
  platform::trace("show high scores");
  ensureScoreTable();
  openScreen();
  drawLogo();
  drawScoreTable();
  // A width of 190 around 160 spans 65 to 255, leaving room for the corner buttons at 5 to 55 and
  // 265 to 315.
  drawFootButton("modal_done", "Main Menu", mm_buttons_event, 190);
  drawCornerButton("clearhighscores", 290, "graphics/buttons/trashcan.png");
  drawCornerButton(
      "show_leaderboards", 30,
      game.is_android ? "graphics/buttons/google_gc.png" : "graphics/buttons/game-center.png");
}

void askToClearHighScores() {
  platform::showAlert({.title = "High Scores",
                       .message = "Are you sure you want to clear the high scores?",
                       .buttons = {"NO", "YES"},
                       .onAnswer = clearscoresOnComplete});
}

}  // namespace hollowmere
