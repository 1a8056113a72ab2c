// The workshop's chain of screens: category, item, quality, manastones, preview and the closing
// box. Each step adds its choice to the order (see trade/crafting.h) and draws the next.
#pragma once

#include <string_view>

namespace hollowmere {

// Starts a new order at a category's page. The workshop opens at `game.craft_item_start`.
void craftItem(std::string_view category);
void craftItem1(std::string_view key);
// Hats and cloaks have no choice of quality.
void craftItemX(std::string_view key);
void craftItem2(int position);
void craftItem3(std::string_view colour);
void craftItem4(std::string_view colour, int count);
void makeItem();
void craftComplete();

}  // namespace hollowmere
