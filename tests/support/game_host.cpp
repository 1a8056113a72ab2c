/*
 * Runs the game on the headless host with a save folder that outlives each launch, so a kill
 * followed by a relaunch resumes what was saved. Every start goes through launch(), which resets
 * the global `game` before it boots; creating a character then taps through the menus. Files from
 * addResource() go into an overlay folder, listed ahead of the shipped resources.
 */
#include "support/game_host.h"

#include <fstream>

#include "shell/launch/startup.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

// Long enough for any screen to come up, and shorter than the wait before Action Mode begins.
constexpr double kLoadingTime = 2000;

}  // namespace

GameHost::~GameHost() {
  // Members are destroyed after this body, so the game has ended before folder_ deletes its files.
  kill();
}

void GameHost::addResource(const std::string& path, std::string_view text) {
  std::filesystem::create_directories((overlayDir() / path).parent_path());
  std::ofstream(overlayDir() / path) << text;
}

void GameHost::launch() {
  game = {};
  boot({.profile = profile,
        .saveDir = saveDir(),
        .resourceDirs = {overlayDir(), platform::shippedResourceDir()}},
       seed, launchGame);
}

void GameHost::launchAndSettle() {
  launch();
  settle(kLoadingTime);
}

void GameHost::killAndRelaunch() {
  kill();
  launchAndSettle();
}

bool GameHost::startNewGame(const NewCharacter& character) {
  launchAndSettle();
  return createCharacter(character);
}

bool GameHost::createCharacter(const NewCharacter& character) {
  if (!tapButton(character.actionMode ? "start_action" : "start_dungeon")) return false;
  const std::string race = "race-" + character.race;
  // The result is ignored because the tap on the race itself, next, decides.
  if (!hasButton(race)) tapButton("race-Expansion");
  const bool chosen = tapButton(race) && tapButton("after_race") &&
                      tapButton("class-" + character.trait) && tapButton("after_class") &&
                      tapButton("new_dungeon");
  settle(kLoadingTime);
  return chosen && isVisiting();
}

void GameHost::scriptRolls(std::initializer_list<int> rolls) {
  // Replaces rolls still queued, and launch() resets them too, so script them after launching.
  game.random.scripted = rolls;
}

std::vector<std::string> GameHost::statusLog() {
  std::vector<std::string> lines;
  for (const Row& row : db().query("SELECT text FROM status_messages ORDER BY id")) {
    lines.push_back(row.text("text"));
  }
  return lines;
}

GameHost::Texts GameHost::textsIn(Box region) const {
  Texts found;
  for (const platform::Shown& text : texts()) {
    if (!text.name.empty() && region.contains({text.box.x, text.box.y})) {
      found.push_back(text.name);
    }
  }
  return found;
}

}  // namespace hollowmere
