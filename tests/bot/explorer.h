// Where the automatic player walks: to monsters, loot and fountains, into the fog, down the stairs,
// and through the hamlet by way of the store.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "bot/finger.h"
#include "bot/pack.h"
#include "bot/routes.h"

namespace hollowmere::bot {

class Explorer {
 public:
  Explorer(Finger& finger, const Pack& pack) : finger_(finger), pack_(pack) {}

  // Each of these takes one step or rests one turn; false when it has nowhere to go.
  bool closeInOnFoe();
  bool recover();
  bool explore();
  bool crossHamlet();

  // Whether to say yes to the question that the player's cell has raised.
  bool agreesTo(std::string_view alertTitle) const;
  bool meansToShop() const;

 private:
  bool isUnexplored(Pos cell) const;
  void survey();
  bool walkTo(const std::function<bool(Pos)>& isGoal);
  bool leaveBy(const std::function<bool(Pos)>& isExit);

  Finger& finger_;
  const Pack& pack_;

  // The level's chests, traps and fountains, which are looked at again only after a change.
  struct Survey {
    int kills = -1;
    std::vector<Pos> specials;
    std::vector<Pos> attractions;
    std::vector<Toll> tolls;
  } survey_;
  int visit_ = -1;
  std::vector<Pos> deadEnds_;  // The fog beside these stayed although the player stood there.
  std::optional<Pos> exit_;    // Where the latest step was meant to leave the area.
  Pos goal_;                   // Of the latest step.
  std::optional<Pos> foeLastSeen_;
  bool hasWaited_ = false;
};

}  // namespace hollowmere::bot
