/*
 * Runs the automatic player's main loop: each pass takes one action, then checks whether the
 * player is stuck or has won. An open alert or screen is dealt with first; otherwise the choice
 * depends on whether a fight is on. The choosers try their options from left to right and stop at
 * the first that returns true, so the order of the calls is the order of priority.
 */
#include "bot/bot.h"

#include <fmt/format.h>

#include <utility>

#include "bot/fighting.h"
#include "bot/shopping.h"
#include "combat/fight/combatants.h"
#include "shell/store/stats.h"
#include "world/grid.h"

namespace hollowmere::bot {
namespace {

// Several times what the largest level takes.
constexpr int kMostActionsInArea = 6000;

}  // namespace

Bot::Bot(GameHost& host, const Career& career)
    : host_(host),
      career_(career),
      finger_(host),
      pack_(finger_, career.path),
      explorer_(finger_, pack_) {}

// The goal is tested before an action and victory after it. A call made with the victory screen up
// therefore plays on, and its first action leaves that screen.
Ending Bot::playUntil(const std::function<bool()>& isDone) {
  while (!game.pc_is_dead) {
    if (!whyStuck_.empty()) return Ending::Stuck;
    if (isDone()) return Ending::Paused;
    act();
    ++actions_;
    checkProgress();
    if (afterAction) afterAction();
    if (isCelebrating() && whyStuck_.empty()) return Ending::Won;
  }
  return Ending::Died;
}

Ending Bot::playActions(int count) {
  // The end is fixed when the lambda is made: 10 actions asked for after 40 stop the player at 50.
  return playUntil([this, end = actions_ + count] { return actions_ >= end; });
}

Ending Bot::playToDepth(int depth) {
  return playUntil([depth] { return game.current_area >= depth && !isCelebrating(); });
}

Ending Bot::playToTheEnd() {
  return playUntil([] { return false; });
}

void Bot::act() {
  if (std::exchange(level_, getStat("level")) != level_) pack_.reconsider();
  if (attendToScreen() || (game.combat > 0 ? actInFight() : actInPeace())) return;
  whyStuck_ = "there is nowhere to go";
}

bool Bot::attendToScreen() {
  if (const std::optional<platform::Alert> alert = host_.openAlert()) {
    const bool isQuestion = alert->buttons.size() > 1;
    // An alert with one button only needs dismissing. With more it is a question, and the explorer
    // knows whether the player came here on purpose.
    finger_.answer(!isQuestion ? "OK" : (explorer_.agreesTo(alert->title) ? "YES" : "NO"));
  } else if (isCelebrating()) {
    finger_.press({"pc_win"});
  } else if (host_.hasButton("modal_done_chest")) {
    pack_.loot();
  } else if (!game.modal) {
    return false;
  } else if (host_.hasButton("sellitems")) {
    shop(finger_, pack_, career_.path);
  } else {
    finger_.press({"cancel"});
  }
  return true;
}

bool Bot::actInFight() {
  pack_.reconsider();
  return fight(finger_, career_) || giveFirstAid(finger_, career_) || explorer_.closeInOnFoe() ||
         explorer_.explore();
}

bool Bot::actInPeace() {
  if (game.current_area == kStartArea) return pack_.tidy() || explorer_.crossHamlet();
  return giveFirstAid(finger_, career_) || explorer_.recover() || fight(finger_, career_) ||
         pack_.tidy() || goShopping() || prepare(finger_, career_) || explorer_.explore();
}

bool Bot::goShopping() {
  // The visit is noted even when the answer is no, so the question is weighed once a visit.
  if (std::exchange(shoppingConsideredIn_, game.visit) == game.visit) return false;
  const std::optional<ItemId> scroll = isShoppingWorthwhile() ? supplyWith("PORTAL") : std::nullopt;
  if (scroll) finger_.useItem(*scroll, game.adventurer);
  return scroll.has_value();
}

void Bot::checkProgress() {
  if (std::exchange(lastVisit_, game.visit) != game.visit) actionsInArea_ = 0;
  // A tap that found nothing is no fault of the player's when the character has just died.
  if (!finger_.missed().empty() && !game.pc_is_dead) {
    whyStuck_ = fmt::format("nothing to tap for \"{}\"", finger_.missed());
  } else if (++actionsInArea_ > kMostActionsInArea) {
    whyStuck_ = fmt::format("{} actions in one area", kMostActionsInArea);
  }
}

bool startGameOfSeed(GameHost& host, std::int64_t seed) {
  host.seed = seed;
  return host.startNewGame(characterOfSeed(seed));
}

}  // namespace hollowmere::bot
