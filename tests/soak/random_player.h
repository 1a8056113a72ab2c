// A player without a plan. Each step is one move drawn from a table: a tap, a wait, an answer, a
// suspend or a relaunch. After each it checks the game, and throws a Fault that names the step.
#pragma once

#include "soak/dice.h"
#include "soak/tally.h"
#include "support/game_host.h"

namespace hollowmere::soak {

class RandomPlayer {
 public:
  // The game must have been launched. A `verbose` player prints every step.
  RandomPlayer(GameHost& host, int seed, Tally& tally, bool verbose = false);

  void step();

 private:
  struct Move;
  const Move& chooseMove();
  void play(const Move& move);
  void describe(const Move& move) const;

  void tapButton();
  void answerAlert();
  void tapPad();
  void tapPanelButton();
  void tapMap();
  void tapMonster();
  void useAbility();
  void walkIntoSomething();
  void tapAnywhere();
  void pressAndHold();
  void liftFinger();
  void typeName();
  void waitAnInstant();
  void waitAWhile();
  void waitForTurn();
  void suspendAndResume();
  void relaunch();
  void goBackToMap();

  void tapCell(Pos cell);
  bool mayStage() const;

  GameHost& host_;
  Dice dice_;
  Tally& tally_;
  bool verbose_;
  EventSpotter spotter_;
  Point finger_;
  int steps_ = 0;
};

}  // namespace hollowmere::soak
