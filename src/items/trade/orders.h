// What the shops remember from one screen to the next: the stock on show and the workshop's order.
#pragma once

#include <set>
#include <string>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class StockKind { Combat, Magic };

struct CraftOrder {
  std::string craft_item_subtype;  // The key of the recipe.
  int craft_item_level = 0;        // The position among the qualities: 1 is Normal, 6 is +5.
  std::string craft_gem;           // A manastone's colour; it counts only with craft_gems above 0.
  int craft_gems = 0;
};

// The buttons of the shop screen that was drawn last, which is up while its marker exists.
struct ShopScreen {
  Node marker;
  std::set<std::string, std::less<>> buttons;
};

}  // namespace hollowmere
