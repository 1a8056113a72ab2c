// The automatic player. It plays the character that is in the game, one turn per tap, as a sensible
// person would. It reads the game's state to decide, but acts only through its finger.
#pragma once

#include <functional>
#include <string>

#include "bot/careers.h"
#include "bot/explorer.h"
#include "bot/finger.h"
#include "bot/pack.h"
#include "support/game_host.h"

namespace hollowmere::bot {

enum class Ending {
  Paused,  // It has done what was asked, and can go on.
  Died,
  Won,  // The victory screen is up; playing on leaves it for the next difficulty.
  Stuck,
};

class Bot {
 public:
  // Any launch of the host will do: a relaunch in between is no trouble.
  Bot(GameHost& host, const Career& career);

  // Called after every action: a step, a rest, an attack, or a whole errand on a modal screen.
  std::function<void()> afterAction;

  Ending playUntil(const std::function<bool()>& isDone);
  Ending playActions(int count);
  Ending playToDepth(int depth);
  Ending playToTheEnd();

  int actions() const { return actions_; }
  const std::string& whyStuck() const { return whyStuck_; }

 private:
  void act();
  bool attendToScreen();
  bool actInFight();
  bool actInPeace();
  bool goShopping();
  void checkProgress();

  GameHost& host_;
  Career career_;
  Finger finger_;
  Pack pack_;
  Explorer explorer_;

  int actions_ = 0;
  int level_ = 0;
  int lastVisit_ = 0;
  int actionsInArea_ = 0;
  int shoppingConsideredIn_ = -1;  // The visit.
  std::string whyStuck_;
};

// Starts the game of a seed, with the character that goes with it.
// False when no character could be created.
bool startGameOfSeed(GameHost& host, std::int64_t seed);

}  // namespace hollowmere::bot
