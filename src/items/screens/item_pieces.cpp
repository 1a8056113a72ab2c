#include "items/screens/item_pieces.h"

#include <fmt/format.h>

#include <algorithm>

#include "explore/modal_buttons.h"
#include "items/screens/item_details.h"
#include "platform/timers.h"
#include "screen/pieces.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr int kColumns = 7;
constexpr int kCellSize = 40;
constexpr int kGridTop = 50;
constexpr int kDetailsTop = 210;
constexpr int kGridCells = kColumns * (kDetailsTop - kGridTop) / kCellSize;

void showGridItems(int cell, const Item& item, std::string_view word, bool isSelected) {
  const int row = cell / kColumns;
  const Box box{10 + kCellSize * (cell % kColumns), kGridTop + kCellSize * row, kCellSize,
                kCellSize};
  game.DungeonModal.insert(getButton(itemButtonId(word, item.item_id), box.centre(), kCellSize,
                                     kCellSize, move_buttons_event,
                                     {.image = isSelected ? kHighlightedButton : kGridCellButton}));
  showItem(knownImage(item), {box.x + 4, box.y + 4});
}

}  // namespace

std::string itemButtonId(std::string_view word, ItemId item) {
  return fmt::format("{}-{}", word, item);
}

// When there are more items than cells, the grid shows the stretch that holds the selection, and an
// arrow on either side selects the nearest item beyond it.
Item showItemGrid(std::string_view title, const std::vector<Item>& items, std::string_view word,
                  ItemId selected) {
  openScreen();
  drawTitleBar(title);

  const auto chosen = std::ranges::find(items, selected, &Item::item_id);
  const auto skipped = chosen == items.end() ? 0 : (chosen - items.begin()) / kGridCells;
  const auto first = items.begin() + skipped * kGridCells;
  const auto last = first + std::min<std::ptrdiff_t>(kGridCells, items.end() - first);
  for (auto item = first; item != last; ++item) {
    showGridItems(static_cast<int>(item - first), *item, word, item == chosen);
  }
  if (first != items.begin()) {
    drawPageArrow(PageArrow::Back, itemButtonId(word, std::prev(first)->item_id),
                  move_buttons_event);
  }
  if (last != items.end()) {
    drawPageArrow(PageArrow::Onward, itemButtonId(word, last->item_id), move_buttons_event);
  }

  if (chosen == items.end()) return {};
  showItemDetails(selected, kDetailsTop);
  return *chosen;
}

// The message stays on the stage, so that it outlasts the screen it was shown over. It lies across
// the first row of items, and red is readable there only on a ground of its own.
void cantEquipMessage(std::string_view text) {
  if (game.dng_inv_msg.exists()) return;
  const Rgba red = getColor(Colour::Red);
  const Node label = getLabel({0, 45, platform::kScreenWidth, 12}, 12, Align::Center, red, text);
  const Box plate = Box::around({platform::kScreenWidth / 2.0, 52}, label.width() + 20, 22);
  const Node message = platform::newGroup();
  message.insert(platform::newRect(
      plate, {.fill = platform::kBlack, .radius = 6, .stroke = red, .strokeWidth = 1}));
  message.insert(label);
  game.dng_inv_msg = message;
  message.setAlpha(0);
  platform::tween(message, {.time = 100, .alpha = 1});
  platform::tween(message, {.delay = 2000, .time = 500, .alpha = 0, .removeAtEnd = true});
}

void bagIsFullMessage() {
  cantEquipMessage("Inventory is full.");
}

}  // namespace hollowmere
