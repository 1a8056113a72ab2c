/*
 * Proves that play can go on by waiting and tapping until it does. awaitTurn runs timers until a
 * touch can do something, returnToMap closes screens one tap at a time, and checkWayBackToMap adds
 * checks on the bare map and on a fight in progress. Limits on game time and on taps turn an
 * endless wait into a Fault.
 */
#include "soak/liveness.h"

#include <algorithm>
#include <vector>

#include "shell/store/visit.h"
#include "soak/fault.h"

namespace hollowmere::soak {
namespace {

constexpr double kPatience = 120'000;  // In milliseconds of the game's clock.
constexpr double kSlideTime = 200;
constexpr int kMostTaps = 60;

// The first of these that is on the screen is taken.
constexpr std::string_view kWaysOut[] = {
    "alert-NO",   "alert-OK",      "service_done", "exit",        "modal_done_chest",
    "modal_done", "cancel",        "idenify_done", "resume_a",    "pc_win",
    "game_over",  "start_dungeon", "after_race",   "after_class", "new_dungeon"};

void returnToMap(GameHost& host, Dice& dice) {
  for (int taps = 0; taps < kMostTaps; ++taps) {
    awaitTurn(host);
    const std::vector<platform::Shown> buttons = host.buttons();
    // awaitTurn ended without a button to tap, which leaves a ready map as its only reason to
    // stop.
    if (buttons.empty()) return;
    // The search walks kWaysOut and not the buttons, so its order is the preference: with both on
    // the screen, "alert-NO" beats "alert-OK".
    const auto* way = std::ranges::find_first_of(kWaysOut, buttons, {}, {}, &platform::Shown::name);
    // On a screen with no known way out any button may lead on, and the tap limit bounds the
    // guessing.
    host.tapButton(way != std::end(kWaysOut) ? std::string(*way) : dice.pick(buttons).name);
    host.wait(kSlideTime);
  }
  throw Fault("stuck: no way back to the map from: " + host.screenText());
}

void checkFightGoesOn(GameHost& host, Dice& dice) {
  // The tick is the sign of progress. A tap may merely open a screen, so the way back is taken
  // before it is compared.
  const int tick = game.combat;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    host.tap(dice.pick(game.main_buttons).box.centre());
    returnToMap(host, dice);
    if (game.combat != tick) return;
  }
  throw Fault("stuck: the fight stands still");
}

}  // namespace

bool isMapReady() {
  const CombatChain& chain = game.chain;
  // A chain from an earlier visit does not hold up this one, even if its counters were left
  // standing.
  const bool chainRuns =
      chain.visit == game.visit && (chain.stepsInFlight > 0 || chain.timerRunning);
  return isVisiting() && !game.modal && !game.pc_animating && !chainRuns;
}

void awaitTurn(GameHost& host) {
  const double limit = host.now() + kPatience;
  while (!isMapReady() && host.buttons().empty()) {
    require(host.runNextTimer(), "stuck: no timer is pending and no touch can do anything");
    // Timers that keep rescheduling themselves would satisfy the line above forever; the clock
    // limit catches them.
    require(host.now() < limit, "stuck: the turn does not come back");
  }
}

void checkWayBackToMap(GameHost& host, Dice& dice) {
  returnToMap(host, dice);
  require(game.DungeonModal.children().empty(), "a screen is left over the map");
  require(!game.main_buttons.empty() && !game.grid_buttons.empty(), "the panel is missing");
  require(!game.dng_in_chest, "a chest counts as open on the bare map");
  // With qv2_action set the game is not expected to come to rest.
  if (!game.qv2_action) require(host.settle(kPatience), "the game never comes to rest");
  // Settling may have ended the fight or brought up a screen, so both are asked afresh.
  if (game.combat > 0 && isMapReady()) checkFightGoesOn(host, dice);
}

void tapPanel(GameHost& host, std::string_view id) {
  const auto button = std::ranges::find(game.main_buttons, id, &HitBox::id);
  if (button != game.main_buttons.end()) host.tap(button->box.centre());
}

}  // namespace hollowmere::soak
