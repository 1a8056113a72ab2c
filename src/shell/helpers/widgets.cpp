/*
 * Wraps the platform's makers of images, labels and buttons, filling in defaults for what a caller
 * leaves out. Only getTouchButton also changes game state.
 */
#include "shell/helpers/widgets.h"

#include <cmath>
#include <utility>

#include "platform/system.h"
#include "shell/store/game_state.h"

namespace hollowmere {

bool fileExists(std::string_view path) {
  return platform::resourcePath(path).has_value();
}

Node drawImage(std::string_view path, Box box) {
  if (!fileExists(path)) {
    platform::trace("Couldn't find " + std::string(path));
    platform::reportMissingFile(path);
    // The placeholder takes over the caller's box, so the layout holds when a file is missing.
    path = "graphics/noitem.png";
  }
  // Halves are rounded down before the box is rebuilt around the centre: at x 10 a width of 33
  // gives centre 26, not 26.5.
  const Point centre{box.x + std::floor(box.width / 2), box.y + std::floor(box.height / 2)};
  return platform::newImage(path, Box::around(centre, box.width, box.height));
}

Node getLabel(Box bounds, double size, Align align, Rgba colour, std::string_view text, Font font) {
  double x = bounds.centre().x;
  if (align == Align::Left) x = bounds.x;
  if (align == Align::Right) x = bounds.x + bounds.width;
  return platform::newText(text, {x, bounds.y},
                           {.size = size, .colour = colour, .font = font, .align = align});
}

Node getButton(std::string_view id, Point centre, double width, double height,
               platform::ButtonHandler handler, ButtonLook look) {
  // Without an image both default faces are set, and a pressedImage given alone is replaced.
  if (look.image.empty()) {
    look.image = "dark_button.png";
    look.pressedImage = "button_pressed.png";
  }
  return platform::newButton(
      {.id = std::string(id),
       .box = Box::around(centre, width, height),
       .image = look.image,
       .pressedImage = look.pressedImage.empty() ? look.image : look.pressedImage,
       .caption = std::move(look.caption),
       .captionSize = look.size,
       .captionColour = look.colour,
       .handler = std::move(handler)});
}

Node getTouchButton(std::string_view id, Box box, std::string_view image, int kind) {
  // Each call appends an entry, even for an id that is already listed.
  game.main_buttons.push_back({std::string(id), box, kind});
  return drawImage(image, box);
}

}  // namespace hollowmere
