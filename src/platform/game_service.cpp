/*
 * Keeps scores and unlocked achievements in a database, and shows them with ordinary display
 * objects. A view starts with openView, which empties the service layer and builds the frame;
 * drawViewLine then adds rows on top, so that order matters. Banners have a layer of their own and
 * queue through bannersEnd, which the device holds. The list from initGameService supplies titles
 * and the rows of the achievements view, while recording works without it.
 */
#include "platform/game_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/device.h"
#include "platform/panels.h"

namespace platform {
namespace {

constexpr Box kView{20, 30, 280, 420};
constexpr double kFirstLine = 70;
constexpr int kLinesInView = 18;
constexpr double kLineStep = 18.5;
constexpr Rgba kDimmed{130, 124, 140};

constexpr Box kBanner{30, 44, 260, 44};
constexpr double kBannerFade = 250;
constexpr double kBannerStay = 2200;

Database& records() {
  // The connection belongs to the device and is opened on first use. Tables from an earlier run
  // are kept.
  std::unique_ptr<Database>& file = device().serviceRecords;
  if (!file) {
    file = std::make_unique<Database>((device().options.saveDir / "game_service.db").string(),
                                      Database::Access::ReadWrite);
    file->exec("CREATE TABLE IF NOT EXISTS scores (board, score)");
    file->exec("CREATE TABLE IF NOT EXISTS unlocked (id PRIMARY KEY)");
  }
  return *file;
}

bool isUnlocked(std::string_view id) {
  return records().lastRow("SELECT 1 FROM unlocked WHERE id = ?", id).has_value();
}

std::string titleOf(std::string_view id) {
  const auto& known = device().achievements;
  const auto found = std::ranges::find(known, id, &Achievement::id);
  // An id that was not announced serves as its own title.
  return found == known.end() ? std::string(id) : found->title;
}

void openView(std::string_view title) {
  const Node layer = device().scene.layers().service;
  layer.clear();
  // The dimmed cover goes in first, so it lies below the panel and takes the touches that miss it.
  takeTouches(layer.insert(newRect(kWholeScreen, {.fill = {0, 0, 0, 150}})));
  layer.insert(newPanel(kView));
  layer.insert(newPanelTitle(title, kView.y + 12));
  layer.insert(
      newPanelButton("service_done", {100, 406, 120, 40}, "Done", [layer] { layer.clear(); }));
}

void drawViewLine(int line, std::string_view name, std::string_view value, Rgba colour) {
  const Node layer = device().scene.layers().service;
  // The last of the 18 lines, number 17, starts at 70 + 17 * 18.5 = 384.5, above the Done button
  // at 406.
  const double top = kFirstLine + line * kLineStep;
  layer.insert(newText(name, {kView.x + 18, top}, {.size = 13, .colour = colour}));
  layer.insert(newText(value, {kView.x + kView.width - 18, top},
                       {.size = 13, .colour = colour, .align = Align::Right}));
}

// Banners that are earned together follow one another.
void showBanner(std::string_view title) {
  Device& on = device();
  const Node banner = on.scene.layers().banner.insert(newGroup());
  banner.insert(newRect(
      kBanner, {.fill = {32, 27, 40, 235}, .radius = 8, .stroke = kPanelEdge, .strokeWidth = 1}));
  banner.insert(newText("Achievement unlocked", {kScreenWidth / 2, kBanner.y + 5},
                        {.size = 10, .colour = kPanelText, .align = Align::Center}));
  banner.insert(newPanelTitle(title, kBanner.y + 19));
  // Invisible until its turn comes, since the first tween may have to wait.
  banner.setAlpha(0);

  // From idle at time 0 the wait is 0 and bannersEnd becomes 2450. A second banner at time 100
  // waits 2350, so it starts at 2450, just as the first has faded out, and moves the end to 4900.
  const double wait = std::max(on.bannersEnd - on.scheduler.now(), 0.0);
  on.bannersEnd = on.scheduler.now() + wait + kBannerStay + kBannerFade;
  tween(banner, {.delay = wait, .time = kBannerFade, .alpha = 1});
  tween(banner,
        {.delay = wait + kBannerStay, .time = kBannerFade, .alpha = 0, .removeAtEnd = true});
}

}  // namespace

void initGameService(std::vector<Achievement> achievements) {
  device().achievements = std::move(achievements);
}

void submitScore(std::string_view board, std::int64_t score) {
  // Each submission adds a row, so equal scores are listed separately.
  records().exec("INSERT INTO scores VALUES (?, ?)", board, score);
}

void showLeaderboards() {
  openView("Leaderboard");
  const std::vector<Row> boards = records().query("SELECT DISTINCT board FROM scores");
  if (boards.empty()) drawViewLine(0, "No scores yet.", "", kDimmed);
  int line = 0;
  for (const Row& board : boards) {
    drawViewLine(line++, board.text("board"), "All time", kPanelTitle);
    // The boards share the lines equally, and each gives one to its heading: three boards get 18 /
    // 3 - 1 = 5 places. With no boards the loop does not run, so nothing is divided by zero.
    const int places = kLinesInView / static_cast<int>(boards.size()) - 1;
    int place = 0;
    for (const Row& entry :
         records().query("SELECT score FROM scores WHERE board = ? ORDER BY score DESC LIMIT ?",
                         board["board"], places)) {
      drawViewLine(line++, fmt::format("{}.", ++place), entry.text("score"), kPanelText);
    }
  }
}

void unlockAchievement(std::string_view id) {
  // The id is the primary key, so a second insert would fail; leaving here also keeps the banner
  // to the first unlock.
  if (isUnlocked(id)) return;
  records().exec("INSERT INTO unlocked VALUES (?)", id);
  showBanner(titleOf(id));
}

void showAchievements() {
  openView("Achievements");
  int line = 0;
  for (const Achievement& achievement : device().achievements) {
    const bool unlocked = isUnlocked(achievement.id);
    drawViewLine(line++, achievement.title, unlocked ? "Unlocked" : "Locked",
                 unlocked ? kPanelTitle : kDimmed);
  }
}

}  // namespace platform
