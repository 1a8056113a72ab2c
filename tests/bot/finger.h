// The automatic player's one finger: all that it does to the game goes through these taps. Each
// waits until the game has played the tap out, and one that finds nothing to tap is remembered.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/game_host.h"

namespace hollowmere::bot {

class Finger {
 public:
  explicit Finger(GameHost& host) : host_(host) {}

  // Walks, strikes or opens: whatever the neighbouring cell calls for.
  void stepTo(Pos neighbour);
  void rest();
  // `cell` is the player's own for a skill that is cast on oneself.
  void useSkill(std::string_view skill, Pos cell);
  void useItem(ItemId item, Pos cell);
  void drinkHealingPotion();

  // A button of the play screen's panel.
  void pressPanel(std::string_view id);
  // Buttons of modal screens, one after the other.
  void press(std::initializer_list<std::string_view> ids);
  // Turns the pages of a list, whose arrows have ids that begin with `pager`, until `id` shows.
  void pressInList(std::string_view id, std::string_view pager, std::string_view suffix = "");
  // Selects an item in a grid whose cells have ids that begin with `word`.
  void selectInGrid(std::string_view word, ItemId item);
  void answer(std::string_view caption);

  // The first thing that was not there to be tapped; "" when all were.
  const std::string& missed() const { return missed_; }

 private:
  void tapBox(const std::vector<HitBox>& boxes, std::string_view id);
  void tapCell(Pos cell);
  void miss(std::string_view what);

  GameHost& host_;
  std::string missed_;
};

// The cell lies in the map window.
bool isInWindow(Pos cell);

}  // namespace hollowmere::bot
