// What the bag, chest and usable-item screens share: the grid of items and the red pop-up line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item_types.h"

namespace hollowmere {

inline constexpr char kGridCellButton[] = "graphics/buttons/grid_background.png";

// A button id made of a word and an item.
std::string itemButtonId(std::string_view word, ItemId item);

// Opens a screen with the items in a grid, whose cells have the ids `word`-item, and the details of
// the selected one beneath. Gives that item, or an empty record when it is not among them.
Item showItemGrid(std::string_view title, const std::vector<Item>& items, std::string_view word,
                  ItemId selected);

// A message is dropped while another one shows.
void cantEquipMessage(std::string_view text);
void bagIsFullMessage();

}  // namespace hollowmere
