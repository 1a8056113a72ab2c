/*
 * Builds screens from shared pieces, many of them inserted into game.DungeonModal in drawing
 * order, so backdrops and panels must come before what lies on them. openScreen raises the modal
 * flag and covers the screen without emptying what is there. drawPager composes button ids from
 * parts joined by "-", and ButtonId splits such ids again.
 */
#include "screen/pieces.h"

#include <fmt/format.h>

#include <utility>

#include "platform/timers.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {

Node drawPanel(Node layer, Box box, Rgba fill, double radius) {
  return layer.insert(platform::newRect(box, {.fill = fill, .radius = radius}));
}

Node drawFrame(Node layer, Box box, Rgba colour, double thickness) {
  return layer.insert(platform::newRect(box, {.stroke = colour, .strokeWidth = thickness}));
}

Node drawIcon(Node layer, std::string_view path, Point centre, double size) {
  const Node icon = layer.insert(drawImage(path, {0, 0, size, size}));
  icon.setPosition(centre);
  return icon;
}

Node drawText(Node layer, Point topLeft, double size, Rgba colour, std::string_view text) {
  return layer.insert(getLabel({topLeft.x, topLeft.y, 0, 0}, size, Align::Left, colour, text));
}

void drawStatLines(Point topLeft, const std::vector<StatLine>& lines) {
  const Node layer = game.DungeonModalText;
  for (const StatLine& line : lines) {
    // The caption is drawn first because its measured width places the value, 5 units to its
    // right.
    const Node caption = drawText(layer, topLeft, 12, getColor(Colour::Yellow), line.caption);
    drawText(layer, topLeft + Point(caption.width() + 5, 0), 12, platform::kWhite, line.value);
    topLeft.y += 16;
  }
}

void drawBackdrop(Rgba fill) {
  drawPanel(game.DungeonModal, platform::kWholeScreen, fill);
}

void openScreen(Rgba fill) {
  game.modal = true;
  drawBackdrop(fill);
}

void openVeiledScreen() {
  openScreen({0, 0, 0, 128});
}

void drawLogo() {
  game.DungeonModal.insert(drawImage("logo.png", {0, 0, platform::kScreenWidth, 160}));
}

void drawTitle(std::string_view title, double top, double size, Rgba colour) {
  game.DungeonModal.insert(
      getLabel({0, top, platform::kScreenWidth, size}, size, Align::Center, colour, title));
}

void drawTitleBar(std::string_view title) {
  if (title.empty()) return;  // A plain chest has no name.
  drawPanel(game.DungeonModal, {10, 5, 300, 35}, grey(48), 8);
  drawTitle(title, 13, 14, getColor(Colour::Mint));
}

void drawFootButton(std::string_view id, std::string_view caption, platform::ButtonHandler handler,
                    double width) {
  game.DungeonModal.insert(
      getButton(id, {160, 440}, width, 50, std::move(handler),
                {.caption = std::string(caption), .image = kPlainButton, .size = 12}));
}

// The layer comes to rest at x 0 whatever its position was before, so its content must sit at its
// final coordinates.
void slideIn(Node layer, double distance, double milliseconds) {
  layer.setPosition({-distance, 0});
  platform::tween(layer, {.time = milliseconds, .x = 0});
}

void drawTabBar(const std::vector<Tab>& tabs, double captionSize, double gap) {
  // Three tabs step by 107, with centres at 53.5, 160.5 and 267.5; four step by 80, from 40 to
  // 280. A fifth would be centred at 360.
  const bool isWide = tabs.size() < 4;
  const double step = isWide ? 107 : 80;
  const Node layer = game.DungeonModal;
  double x = step / 2;
  for (const Tab& tab : tabs) {
    layer.insert(
        getButton(tab.id, {x, 450}, step - gap, 60, tab.handler,
                  {.image = tab.image, .pressedImage = "graphics/buttons/plain_over.png"}));
    drawIcon(layer, tab.icon, {x, 440}, 24);
    layer.insert(
        getLabel({x - 40, 455, 80, 10}, captionSize, Align::Center, platform::kWhite, tab.caption));
    x += step;
  }
}

double drawListRow(int row) {
  const double top = 50.0 * row;
  drawPanel(game.DungeonModal, {10, top, 300, 44}, getColor(Colour::PaleGreen, 48), 4);
  return top;
}

void drawPageArrow(PageArrow arrow, std::string_view id, platform::ButtonHandler handler) {
  const bool isBack = arrow == PageArrow::Back;
  // A 35-unit button centred here spans 10 to 45 or 275 to 310 across and 5 to 40 down, in line
  // with the ends and height of drawTitleBar's bar.
  game.DungeonModal.insert(getButton(
      id, {isBack ? 27.5 : 292.5, 22.5}, 35, 35, std::move(handler),
      {.image = isBack ? "graphics/skills/skills-left.png" : "graphics/skills/skills-right.png"}));
}

std::vector<std::string> drawPager(const Pager& pager) {
  std::vector<std::string> ids;
  const auto drawArrow = [&](PageArrow arrow, int page) {
    ids.push_back(fmt::format("{}-{}{}", pager.prefix, page, pager.suffix));
    drawPageArrow(arrow, ids.back(), pager.handler);
  };
  if (pager.page > 1) drawArrow(PageArrow::Back, pager.page - 1);
  // Page 2 of 15 items gets an onward arrow, since 14 is less than 15, but with 14 items it gets
  // none. cmp_less compares the int with the size_t by value, so a negative page is not turned
  // into a huge number.
  if (std::cmp_less(pager.page * kRowsPerPage, pager.itemCount)) {
    drawArrow(PageArrow::Onward, pager.page + 1);
  }
  return ids;
}

// Every "-" separates, so neither the word nor a value may contain one, and a negative number
// cannot be carried.
ButtonId::ButtonId(std::string_view id) : parts_(explode(id, '-')) {}

// Value 0 is the word, so "buy-3" gives "3" for value 1 and "" for value 2.
std::string ButtonId::text(std::size_t value) const {
  return value < parts_.size() ? parts_[value] : "";
}

int ButtonId::number(std::size_t value) const {
  return toInt(text(value));
}

}  // namespace hollowmere
