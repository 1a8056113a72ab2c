// The five colours of manastone: their names, images and prices, and the counters that hold the
// player's stones.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

struct Manastone {
  std::string_view colour;
  std::string_view name;
  int itemPrice;
  int buyPrice;
  int sellPrice;
  std::string_view lore;

  std::string icon() const;
  // The stat that counts the player's stones of this colour.
  std::string counter() const;
  int owned() const;
  // Such as "3 Red Manastones".
  std::string counted(int count) const;
};

// Blue, green, red, white, yellow.
std::span<const Manastone> manastones();
// An unknown colour or name is taken for blue.
const Manastone& manastoneOf(std::string_view colour);
const Manastone& manastoneNamed(std::string_view name);

ItemId addGem(std::string_view colour);

}  // namespace hollowmere
