// The makers through which the screens create images, labels and buttons. Each returns an object
// on the stage, which the caller inserts into a layer.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "shell/helpers/types.h"

namespace hollowmere {

bool fileExists(std::string_view path);

// A missing file is drawn as a placeholder. An odd size sits half a unit further left or up.
Node drawImage(std::string_view path, Box box);

// One line whose top edge is the top of `bounds`; their height plays no part.
Node getLabel(Box bounds, double size, Align align, Rgba colour, std::string_view text,
              Font font = Font::System);

struct ButtonLook {
  std::string caption;
  std::string image;  // Without one the button has the two default faces.
  double size = 16;
  std::string pressedImage;  // Without one the pressed face is the image itself.
  Rgba colour = platform::kWhite;
};

// Buttons are placed by their centre.
Node getButton(std::string_view id, Point centre, double width, double height,
               platform::ButtonHandler handler, ButtonLook look = {});

// Draws the image and adds its box to `main_buttons`.
Node getTouchButton(std::string_view id, Box box, std::string_view image, int kind = 0);

}  // namespace hollowmere
