// What the workshop can make and for how much, and the making of an item to an order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/trade/orders.h"
#include "shell/helpers/types.h"

namespace hollowmere {

enum class Handiwork { Weapon, Staff, Armor, Shield, HolySymbol, Hat, Cloak };

struct Recipe {
  std::string_view page;  // The category that lists it.
  std::string_view key;
  std::string_view label;
  int price;
  Handiwork work;
  std::string_view itemName = label;

  // Hats and cloaks come in one quality only, and their manastones cost more.
  bool isCloth() const { return work == Handiwork::Hat || work == Handiwork::Cloak; }
  // `level` is the item's plus; a cloak's is its number of manastones.
  std::string icon(int level = 0) const;
};

std::vector<Recipe> recipesOn(std::string_view page);
// The first recipe for an unknown key.
const Recipe& recipeOf(std::string_view key);

// Makes the item's record, which nobody holds yet. The same order always gives the same item.
ItemId zt_c_createItem(const CraftOrder& order);

}  // namespace hollowmere
