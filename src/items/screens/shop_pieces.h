// What the workshop, the stores and the rune's target screen are built from. Their buttons report
// to craft_buttons_event, which heeds only those that the screen now up has offered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"
#include "shell/helpers/widgets.h"

namespace hollowmere {

// Closes whatever screen is up and opens a black one, with no buttons offered yet.
void openShopScreen();
// The same, headed by one of the item images and a green title.
void openWorkbench(std::string_view title, std::string_view icon);

void offerButton(std::string_view id);
bool isOffered(std::string_view id);

void drawShopButton(std::string_view id, Point centre, double width, double height,
                    ButtonLook look);

struct ShopTab {
  const char* id;
  const char* icon;  // One of the item images.
  const char* caption;
};

// These tabs, and then the way out.
void drawShopBar(const std::vector<ShopTab>& tabs, double gap = 1);

// A row of a list that is one button. The icon is one of the item images, or "" for none.
struct Choice {
  std::string id;
  std::string label;
  std::string icon;
  std::string priceText;
};

// A row of the workshop's list, counted from 1.
void showCraftingChoice(int row, const Choice& choice);

// Such as "250 gp".
std::string goldText(std::int64_t amount);
// The player's gold, above the bar.
void showGold();
// A captioned button when the player can pay, else the red line that says why there is none.
void showPayButton(int price, std::string_view id, std::string_view caption, Box box);

// Puts on an item that was just made or bought. When it has a slot but may not be worn, an alert
// of this title says so.
bool wearNewItem(ItemId item, std::string_view alertTitle);

}  // namespace hollowmere
