// How an item is shown in the modal layer: its image, its name made to fit, and the panel of its
// numbers and effects.
#pragma once

#include <string>
#include <string_view>

#include "items/item_types.h"
#include "shell/helpers/colours.h"

namespace hollowmere {

// The path of a file among the item images.
std::string itemImage(std::string_view icon);
// The path of the item's image as the player knows it.
std::string knownImage(const Item& item);

// An image of 32 x 32.
void showItem(std::string_view path, Point topLeft);
// A long name is drawn smaller, and a longer one on two lines.
void showItemName(Point topLeft, std::string_view name, Colour colour = Colour::Yellow,
                  double size = 12);

enum class DetailLook { Plain, CurrentlyEquipped };

// Gives the bottom edge of what it drew; an id without a record draws nothing.
double showItemDetails(ItemId item, double top = 0, DetailLook look = DetailLook::Plain);
// The item's panel, and under it that of another item that is worn in its place. The second panel
// moves down from `wornTop` when the first needs the room.
void showItemComparison(ItemId item, double top, double wornTop);

std::string effectDescription(std::string_view effectName);

}  // namespace hollowmere
