// The pieces that the screens are built from: backdrops, titles, panels, tab bars, list rows and
// pagers, and the reading of composite button ids. A piece that takes no layer is drawn into the
// modal layer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "shell/helpers/types.h"

namespace hollowmere {

inline constexpr char kPlainButton[] = "graphics/buttons/plain_button.png";
inline constexpr char kHighlightedButton[] = "graphics/buttons/arrow_btn_pressed.png";
inline constexpr char kInvisibleButton[] = "graphics/buttons/invis_button.png";

constexpr Rgba grey(std::uint8_t level) {
  return {level, level, level};
}

Node drawPanel(Node layer, Box box, Rgba fill, double radius = 0);
// An unfilled rectangle.
Node drawFrame(Node layer, Box box, Rgba colour, double thickness);
// A square image, placed by its centre.
Node drawIcon(Node layer, std::string_view path, Point centre, double size);
// A left-aligned line in the system font.
Node drawText(Node layer, Point topLeft, double size, Rgba colour, std::string_view text);

struct StatLine {
  std::string caption;
  std::string value;
};

// A column of yellow captions, each followed by its white value, in the modal-text layer.
void drawStatLines(Point topLeft, const std::vector<StatLine>& lines);

// Covers the whole screen.
void drawBackdrop(Rgba fill = platform::kBlack);
// Sets the modal flag and draws the backdrop.
void openScreen(Rgba fill = platform::kBlack);
// Sets the modal flag and dims the play screen.
void openVeiledScreen();
// The game's logo, across the top of the screen.
void drawLogo();
// A line centred across the screen.
void drawTitle(std::string_view title, double top, double size, Rgba colour);
// A title on a grey bar at the top of the screen.
void drawTitleBar(std::string_view title);
// The captioned button at the foot of a screen.
void drawFootButton(std::string_view id, std::string_view caption, platform::ButtonHandler handler,
                    double width = 280);
// Brings a layer to its place from `distance` further left.
void slideIn(Node layer, double distance, double milliseconds);

struct Tab {
  std::string id;
  std::string icon;  // The whole path.
  std::string caption;
  platform::ButtonHandler handler;
  std::string image = kPlainButton;
};

// Three or four tabs that share the bottom edge of the screen, `gap` apart.
void drawTabBar(const std::vector<Tab>& tabs, double captionSize = 12, double gap = 1);

inline constexpr int kRowsPerPage = 7;

// The items on a page of a list, counted from 1.
template <typename Item>
std::span<const Item> pageOf(const std::vector<Item>& items, int page) {
  const auto startOf = [&](int number) {
    return std::min(static_cast<std::size_t>(std::max(number - 1, 0)) * kRowsPerPage, items.size());
  };
  return std::span(items).subspan(startOf(page), startOf(page + 1) - startOf(page));
}

// The bar behind a row of a list, counted from 1; gives the top of the row.
double drawListRow(int row);

enum class PageArrow { Back, Onward };

// In the top left or the top right corner.
void drawPageArrow(PageArrow arrow, std::string_view id, platform::ButtonHandler handler);

// An arrow in each top corner that has a page to lead to. Its id is `prefix`, "-", that page and
// `suffix`.
struct Pager {
  std::string prefix;
  std::string suffix;
  int page = 1;
  std::size_t itemCount = 0;
  platform::ButtonHandler handler;
};

// Gives the ids of the arrows that it drew.
std::vector<std::string> drawPager(const Pager& pager);

// A row of a dispatcher's table.
struct MenuAction {
  std::string_view id;
  void (*run)();
};

// A button id taken apart at "-": a word, and values that are counted from 1.
class ButtonId {
 public:
  explicit ButtonId(std::string_view id);

  std::string word() const { return text(0); }
  // A missing value is "" or 0, and so is a number that is none.
  std::string text(std::size_t value) const;
  int number(std::size_t value) const;

 private:
  std::vector<std::string> parts_;
};

}  // namespace hollowmere
