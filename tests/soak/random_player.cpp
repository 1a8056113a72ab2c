/*
 * Plays the game with random touches, waits and relaunches, and checks it after each move. A step
 * sorts the moment into a situation, draws a move by that situation's weights, makes it and then
 * looks for complaints, with a closer look at the save at intervals. All choices come from dice_,
 * which also seeds the game at a relaunch, so that a seed repeats its run. A Fault from any check
 * leaves step with the step number and the move added.
 */
#include "soak/random_player.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "combat/magic/pets.h"
#include "combat/skills/skill_list.h"
#include "explore/view/map_view.h"
#include "screen/abilities/ability_bar.h"
#include "shell/store/level_cache.h"
#include "shell/store/settings.h"
#include "soak/checks.h"
#include "soak/fault.h"
#include "soak/liveness.h"
#include "soak/staging.h"

namespace hollowmere::soak {
namespace {

using platform::TouchPhase;

// The save check reads many rows and rebuilds the map, so it is not made at every step.
constexpr int kStepsPerSaveCheck = 10;
// A step that takes longer is caught in a loop, and the alarm ends the process.
constexpr unsigned kMostSecondsPerStep = 120;

// The order is that of the weight columns in chooseMove. kSituations is no situation but their
// number.
enum Situation { kOnMap, kOnScreen, kAsked, kBusy, kSituations };

// The alert is asked about first, because the map can be ready beneath it. A moment with neither a
// ready map nor a button is busy.
Situation situationOf(const GameHost& host) {
  if (host.openAlert()) return kAsked;
  if (isMapReady() && !host.isServiceViewOpen()) return kOnMap;
  return host.buttons().empty() ? kBusy : kOnScreen;
}

}  // namespace

// A weight of 0 rules the move out in that situation, and some moves rely on this.
struct RandomPlayer::Move {
  std::string_view name;
  void (RandomPlayer::*make)();
  int weights[kSituations];
};

RandomPlayer::RandomPlayer(GameHost& host, int seed, Tally& tally, bool verbose)
    : host_(host), dice_(seed), tally_(tally), verbose_(verbose) {}

const RandomPlayer::Move& RandomPlayer::chooseMove() {
  // clang-format off
  static constexpr Move kMoves[] = {
      //                                                    map screen asked busy
      {"tap a button",      &RandomPlayer::tapButton,         {  0, 720,  80,   0}},
      {"answer the alert",  &RandomPlayer::answerAlert,       {  0,   0, 400,   0}},
      {"tap the pad",       &RandomPlayer::tapPad,            { 90,  10,  80,  40}},
      {"tap the panel",     &RandomPlayer::tapPanelButton,    { 60,  10,  50,  30}},
      {"tap the map",       &RandomPlayer::tapMap,            { 60,  10,  30,  30}},
      {"tap a monster",     &RandomPlayer::tapMonster,        {250,  10,  30,  50}},
      {"use an ability",    &RandomPlayer::useAbility,        {220,   5,  30,  50}},
      {"walk into a thing", &RandomPlayer::walkIntoSomething, {160,   0, 100,   0}},
      {"tap anywhere",      &RandomPlayer::tapAnywhere,       { 30,  40,  20,  30}},
      {"press and hold",    &RandomPlayer::pressAndHold,      { 10,  20,  20,  10}},
      {"lift the finger",   &RandomPlayer::liftFinger,        { 10,  20,  20,  10}},
      {"type",              &RandomPlayer::typeName,          {  0,  10,   0,   0}},
      {"wait an instant",   &RandomPlayer::waitAnInstant,     { 50,  50,  30, 250}},
      {"wait a while",      &RandomPlayer::waitAWhile,        { 40,  50,  30,  30}},
      {"wait for the turn", &RandomPlayer::waitForTurn,       {  0,   0,   0, 450}},
      {"suspend",           &RandomPlayer::suspendAndResume,  {  5,   5,   5,   5}},
      {"relaunch",          &RandomPlayer::relaunch,          {  3,   3,   5,   8}},
      {"go back to the map", &RandomPlayer::goBackToMap,      { 12,  37,  10,   7}},
  };
  // clang-format on
  const Situation situation = situationOf(host_);
  // The columns need not have equal sums: the map's comes to 1000 and that of an open question to
  // 940.
  int total = 0;
  for (const Move& move : kMoves) total += move.weights[situation];
  int roll = dice_.roll(total);
  // Each weight is taken off the roll until nothing is left. On the map, a roll of 100 passes the
  // two zeros, drops to 10 at the pad and to -50 at the panel, which is chosen. As the roll starts
  // at 1 or more, a weight of 0 cannot win.
  return *std::ranges::find_if(
      kMoves, [&](const Move& move) { return (roll -= move.weights[situation]) <= 0; });
}

void RandomPlayer::step() {
  // Setting the alarm again cancels the one from the step before, so each step has the full time
  // to itself.
  alarm(kMostSecondsPerStep);
  ++steps_;
  // Noted before the move, which may close the question.
  const bool asked = host_.openAlert().has_value();
  const Move& move = chooseMove();
  if (verbose_) describe(move);
  try {
    play(move);
  } catch (const Fault& fault) {
    throw Fault(fmt::format("step {} ({}): {}", steps_, move.name, fault.what()));
  }
  tally_.add(Event::Step);
  // A question leaves the map open: what the player does before answering must be sound.
  tally_.add(Event::MoveUnderQuestion, asked && move.make != &RandomPlayer::answerAlert);
}

void RandomPlayer::play(const Move& move) {
  // With no character there would be little to play, so one is staged as soon as the map allows
  // it.
  if (mayStage() && characterMark() == 0) {
    host_.run([this] { stageCharacter(dice_); });
    tally_.add(Event::Character);
  }
  (this->*move.make)();
  // In the other half of the cases the next move follows with no time between, as with hurried
  // fingers.
  if (dice_.oneIn(2)) waitAnInstant();
  checkNoComplaints(host_);
  if (steps_ % kStepsPerSaveCheck == 0) checkSave();
  spotter_.look(tally_);
}

void RandomPlayer::describe(const Move& move) const {
  // The screen's text is gathered only when something lies over the map.
  const std::string screen = game.modal || host_.openAlert() ? host_.screenText() : "";
  fmt::print("{} at {} ms, area {} ({},{}), tick {}, ability \"{}\"{}: {} | {}\n", steps_,
             host_.now(), game.current_area, game.adventurer.x, game.adventurer.y, game.combat,
             game.active_ability, game.modal ? ", modal" : "", move.name, screen);
  // If the next move crashes the process, its line has already been written.
  std::fflush(stdout);
}

// The bars at the foot are tapped less often, so that the longer chains of screens get to their
// ends.
void RandomPlayer::tapButton() {
  const std::vector<platform::Shown> buttons = host_.buttons();
  if (buttons.empty()) return;
  platform::Shown button = dice_.pick(buttons);
  // A second draw, whatever it gives, stands. With two of four buttons down there, their share
  // falls from a half to a quarter.
  if (button.box.y >= 400) button = dice_.pick(buttons);
  if (verbose_) fmt::print("  {}\n", button.name);
  host_.tap(dice_.pointIn(button.box));
}

void RandomPlayer::answerAlert() {
  // Needs an open alert, which the weights ensure: this move has 0 in every column but that of a
  // question.
  host_.answerAlert(dice_.pick(host_.openAlert()->buttons));
}

void RandomPlayer::tapPad() {
  // Both steps can be 0, so the middle of the pad is tapped too, once in nine times.
  tapPanel(host_, directionId(directionOfStep({dice_.between(-1, 1), dice_.between(-1, 1)})));
}

void RandomPlayer::tapPanelButton() {
  // "use" stands twice to be drawn twice as often, two times in five.
  constexpr std::string_view kButtons[] = {"ingamemenu", "character", "use", "use",
                                           "health_potion"};
  tapPanel(host_, dice_.pick(kButtons));
}

void RandomPlayer::tapCell(Pos cell) {
  // Half a cell is added each way so that the touch lands within the cell and not on its edge.
  host_.tap(getDrawXY(cell) + Point(game.grid_lengthx / 2, game.grid_lengthy / 2));
}

void RandomPlayer::tapMap() {
  // The cell is not held to the grid, so near a border the tap may fall beside the map.
  tapCell(game.adventurer + Pos{dice_.between(-4, 4), dice_.between(-4, 4)});
}

// One of the nearest, or the player when that is whom the chosen ability is for.
void RandomPlayer::tapMonster() {
  if (skillInfo(game.active_ability).skill_target != SkillTarget::Self) {
    // A small square is tried first to favour close monsters, then one of radius 4 in case it was
    // empty. If that is empty too, the player's cell is tapped.
    for (const int radius : {dice_.roll(3), 4}) {
      const Pos reach{radius, radius};
      const std::vector<CombatantId> near =
          getMobsInArea(game.adventurer - reach, game.adventurer + reach, /*withPet=*/false);
      if (!near.empty()) return tapCell(combatant(dice_.pick(near)).pos);
    }
  }
  tapCell(game.adventurer);
}

void RandomPlayer::useAbility() {
  if (game.ability_buttons.empty()) return;
  // When the skills do not fit on the first page, its last button is tapped first in about two of
  // three cases.
  if (game.ability_button_page == 1 && game.ability_skills.size() > kAbilitiesOnFirstPage &&
      !dice_.oneIn(3)) {
    host_.tap(game.ability_buttons.back().box.centre());
  }
  // Drawn from the buttons as they are after the tap above, which may have changed them.
  host_.tap(dice_.pick(game.ability_buttons).box.centre());
  // One choice in five is left without a target, so that the next move meets an ability still
  // waiting for one.
  if (!dice_.oneIn(5)) tapMonster();
}

// Staging reaches into the game from outside, so it must not cut into a turn or a fight.
bool RandomPlayer::mayStage() const {
  return isMapReady() && game.combat == 0;
}

// An ability that has just been chosen, as from the list of usable items, is aimed first.
void RandomPlayer::walkIntoSomething() {
  // With an ability chosen, two of three tries go to aiming it. Where staging is not allowed, the
  // move also becomes a tap on a monster.
  if (!mayStage() || (!game.active_ability.empty() && !dice_.oneIn(3))) return tapMonster();
  Direction way = Direction::Rest;
  // The placing runs inside the game and only reports the direction; the step itself is then made
  // by a real tap on the pad.
  host_.run([&] { way = placeBesideSomething(dice_); });
  tapPanel(host_, directionId(way));
}

void RandomPlayer::tapAnywhere() {
  host_.tap(dice_.pointIn(platform::kWholeScreen));
}

void RandomPlayer::pressAndHold() {
  const std::vector<platform::Shown> buttons = host_.buttons();
  // The point is kept in finger_, because the lift may come in a later step with other moves in
  // between.
  finger_ = dice_.pointIn(buttons.empty() ? platform::kWholeScreen : dice_.pick(buttons).box);
  host_.touch(TouchPhase::Began, finger_);
  if (dice_.oneIn(2)) waitAWhile();
  if (dice_.oneIn(2)) liftFinger();
}

void RandomPlayer::liftFinger() {
  // One time in three the finger slides to another point first, so the touch can end away from
  // where it began.
  if (dice_.oneIn(3)) {
    finger_ = dice_.pointIn(platform::kWholeScreen);
    host_.touch(TouchPhase::Moved, finger_);
  }
  // This is also a move of its own, so an end may arrive with no press before it.
  host_.touch(dice_.oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended, finger_);
}

void RandomPlayer::typeName() {
  // Quotes, a comment mark, format signs, a comma and letters of several bytes, each of which
  // could upset SQL, formatting or a list split at commas.
  constexpr std::string_view kTexts[] = {"Ann", " ", "O'Hara\"; --", "{}%s", "Zoë-€,1"};
  host_.tap({160, 55});
  for (int erased = dice_.roll(8); erased > 0; --erased) host_.pressBackspace();
  host_.typeText(dice_.pick(kTexts));
  if (dice_.oneIn(2)) host_.pressReturn();
}

void RandomPlayer::waitAnInstant() {
  // Half of the waits stay within 30 ms, short enough to land in the middle of an animation or
  // between two steps of a turn.
  host_.wait(dice_.roll(dice_.oneIn(2) ? 30 : 250));
}

void RandomPlayer::waitAWhile() {
  host_.wait(dice_.roll(dice_.oneIn(8) ? 6000 : 1500));
}

void RandomPlayer::waitForTurn() {
  awaitTurn(host_);
}

void RandomPlayer::suspendAndResume() {
  host_.suspend();
  host_.resume();
}

// Launches that are cut short again and again are meant to end in the error rebuild.
void RandomPlayer::relaunch() {
  // An unset value reads as -1 and lets the relaunch go ahead.
  if (getSetting("tries") > 0) return;
  // Taken before the kill, while the game is still in memory. The empty one has character 0, at
  // which the check of the character's fate stops.
  const Testimony testimony = testify().value_or(Testimony{});
  // Most kills come without warning; one in three follows an orderly quit.
  if (dice_.oneIn(3)) host_.quit();
  host_.kill();
  // A new seed keeps the next launch from repeating the same rolls, and since it comes from dice_
  // the whole run can still be repeated.
  host_.seed = dice_.roll(1'000'000'000);
  launchAfterKill(host_, testimony);
  tally_.add(Event::Relaunch);
}

void RandomPlayer::goBackToMap() {
  // Not merely a move: it throws if the map cannot be reached or a fight there does not go on.
  checkWayBackToMap(host_, dice_);
  tally_.add(Event::WayBack);
}

}  // namespace hollowmere::soak
