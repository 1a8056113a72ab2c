/*
 * Draws the steps of an order for a crafted item, each as a list of buttons whose ids carry the
 * word of the next step and its arguments. A press comes back through craft_buttons_event, which
 * calls the next function here. The choices gather in `game.craft_order`: craftItem empties it,
 * craftItem1 or craftItemX starts it with an item, and the later steps add quality and manastones.
 * makeItem takes the finished order out and leaves the new item's id in `game.craft_item_id`,
 * where craftComplete finds it.
 */
#include "items/screens/craft_screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "items/item_record.h"
#include "items/manastones.h"
#include "items/screens/item_details.h"
#include "items/screens/shop_pieces.h"
#include "items/trade/crafting.h"
#include "items/trade/recipes.h"
#include "items/trade/store.h"
#include "screen/endings/achievements.h"
#include "screen/pieces.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// A category that the page of another one leads to.
struct Subcategory {
  // The category on whose page this row appears. The row's own `id` is in turn the category that a
  // press opens.
  std::string_view page;
  const char* id;
  const char* label;
  const char* icon;
};

// An id here must not equal a word in the action table of shop_buttons.cpp. It reaches craftItem
// just because no action has that name.
constexpr Subcategory kSubcategories[] = {
    {"weapon", "slashing", "Slashing", "sword0.png"},
    {"weapon", "piercing", "Piercing", "dagger0.png"},
    {"weapon", "crushing", "Crushing", "hammer0.png"},
    {"weapon", "ranged", "Ranged", "bowshort1.png"},
    {"armor", "leather", "leather", "leather0.png"},
    {"armor", "chain", "chain", "chainmail0.png"},
    {"armor", "plate", "plate", "platemail0.png"},
    {"armor", "shield", "shield", "sshield0.png"},
};

void showCraftPanel() {
  drawShopBar({{"weapon", "axe2.png", "Weapon"},
               {"armor", "chainmail1.png", "Armor"},
               {"magic", "mstaff0.png", "Magic"}});
}

// Opening the workbench closes the screen before it and forgets its buttons, so whatever a step
// adds, such as the money line or the pay button, has to be drawn after this call.
void showWorkshop(const std::vector<Choice>& choices) {
  openWorkbench("Craft Item", "crafting.png");
  int row = 0;
  for (const Choice& choice : choices) showCraftingChoice(++row, choice);
  showCraftPanel();
}

// The cost is worked out from the order as it stands, so a step must store its choice before
// calling this. Red replaces the given colour when the player cannot pay.
void showMoneyLine(Colour whenAffordable = Colour::Yellow) {
  const int cost = craftCost(game.craft_order);
  game.DungeonModal.insert(
      getLabel({0, 390, 230, 14}, 14, Align::Right, getColor(Colour::Cyan), "Cost :"));
  showGold();
  drawText(game.DungeonModal, {240, 390}, 14,
           getColor(canAfford(cost) ? whenAffordable : Colour::Red), goldText(cost));
}

// No bar is drawn here, which leaves "complete" as the one id on offer: the box is left through
// craftComplete.
void craftMessage(const Item& item) {
  const Node layer = game.DungeonModal;
  const Box box{100, 140, 120, 200};
  openShopScreen();
  drawPanel(layer, box, platform::kBlack);
  layer.insert(drawImage("graphics/metal_border.png", box));
  drawTitle("Complete", 160, 14, getColor(Colour::Yellow));
  drawPanel(layer, {140, 220, 40, 40}, grey(24));
  showItem(itemImage(item.icon), {144, 224});
  drawShopButton("complete", {160, 300}, 70, 25,
                 {.caption = "Done", .image = kPlainButton, .size = 12});
}

}  // namespace

void craftItem(std::string_view category) {
  game.craft_order = {};
  std::vector<Choice> choices;
  for (const Subcategory& next : kSubcategories) {
    if (next.page == category) choices.push_back({next.id, next.label, next.icon});
  }
  // Cloth goes to "craftx", which passes over the choice of quality; other recipes go to "craft1".
  // The key is the part that the next step reads.
  for (const Recipe& recipe : recipesOn(category)) {
    choices.push_back({.id = fmt::format("{}-{}-{}", recipe.isCloth() ? "craftx" : "craft1",
                                         recipe.key, recipe.price),
                       .label = std::string(recipe.label),
                       .icon = recipe.icon(),
                       .priceText = goldText(recipe.price)});
  }
  showWorkshop(choices);
}

void craftItem1(std::string_view key) {
  game.craft_order = {.craft_item_subtype = std::string(key)};
  std::vector<Choice> choices;
  int level = 0;
  // The id counts from 1 and the label from 0. The first price gives "Normal" with position 1, and
  // a third one gives "+2" with position 3.
  for (const int price : kQualityPrices) {
    choices.push_back({.id = fmt::format("craft2-{}-{}", level + 1, price),
                       .label = level == 0 ? "Normal" : fmt::format("+{}", level),
                       .icon = recipeOf(key).icon(level),
                       .priceText = "+" + goldText(price)});
    ++level;
  }
  showWorkshop(choices);
  showMoneyLine(Colour::White);
}

void craftItemX(std::string_view key) {
  game.craft_order = {.craft_item_subtype = std::string(key)};
  // Calls the next step directly with a fixed quality, so no screen is drawn in between.
  craftItem2(kClothQuality);
}

void craftItem2(int position) {
  game.craft_order.craft_item_level = position;
  // This row jumps over the choice of a count: it leads straight to craftItem4 with the colour
  // "none" and no stones.
  std::vector<Choice> choices{{.id = "craft4-none-0", .label = "No Manastone"}};
  for (const std::string_view colour : {"green", "blue", "red", "yellow", "white"}) {
    const Manastone& stone = manastoneOf(colour);
    if (stone.owned() < 1) continue;
    choices.push_back({.id = fmt::format("craft3-{}-{}", colour, std::max(position - 1, 1)),
                       .label = fmt::format(" {}", stone.name),
                       .icon = stone.icon()});
  }
  showWorkshop(choices);
  showMoneyLine();
}

void craftItem3(std::string_view colour) {
  CraftOrder& order = game.craft_order;
  // The colour is stored first because the limit and the unit price below are both asked of the
  // order.
  order.craft_gem = colour;
  const Manastone& stone = manastoneOf(colour);
  std::vector<Choice> choices;
  for (int count = 1; count <= mostStonesFor(order); ++count) {
    // Each row shows the price of all its stones together: at 20 for one stone, the row for three
    // reads "+60 gp".
    const int price = stonePrice(order) * count;
    choices.push_back({.id = fmt::format("craft4-{}-{}", colour, count),
                       .label = stone.counted(count),
                       .icon = stone.icon(),
                       .priceText = "+" + goldText(price)});
  }
  showWorkshop(choices);
  showMoneyLine();
}

// The preview lasts only until it is drawn; paying makes the same item again.
void craftItem4(std::string_view colour, int count) {
  CraftOrder& order = game.craft_order;
  order.craft_gem = colour;
  order.craft_gems = count;
  // An empty list leaves the heading and the bar, with the room between them free for the preview.
  showWorkshop({});
  // The detail panels look an item up by its id, so the preview needs a real record. It may be
  // deleted only after the comparison is drawn.
  const ItemId preview = zt_c_createItem(order);
  showItemComparison(preview, 50, 190);
  deleteItem(preview);
  showPayButton(craftCost(order), "makeitem", "Craft Item", Box::around({160, 360}, 100, 50));
  showMoneyLine();
}

void makeItem() {
  // The order is emptied in the same step that fills it, so one order is not filled twice. On
  // kNoItem no closing box appears.
  const ItemId item = fillOrder(std::exchange(game.craft_order, {}));
  if (item == kNoItem) return;
  game.craft_item_id = item;
  craftMessage(itemInfo(item));
}

void craftComplete() {
  // Clearing the id as it is read keeps the item from being handled again. The achievement depends
  // on the item being put on, while the return to the opening page does not.
  if (wearNewItem(std::exchange(game.craft_item_id, kNoItem), "Crafting")) {
    unlockAchievement("a_craft");
  }
  craftItem(game.craft_item_start);
}

}  // namespace hollowmere
