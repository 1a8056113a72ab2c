// The pieces from which the platform builds its own controls: alerts, the text field and the views
// of the game service. They need no shipped images.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/timers.h"

namespace platform {

inline constexpr Rgba kPanelEdge{150, 126, 78};
inline constexpr Rgba kPanelTitle{255, 215, 120};
inline constexpr Rgba kPanelText{232, 228, 220};

// The top of a line of text whose letters are centred on `middle`.
constexpr double centredTextTop(double middle, double size) {
  return middle - 0.6 * size;
}

// Makes an image or a rectangle take the touches that land on it.
void takeTouches(Node node, ButtonHandler handler = {});

struct ButtonFaces {
  Node normal;
  Node pressed;
};

// The faces are centred on the origin.
Node assembleButton(std::string id, Box box, ButtonFaces faces, std::string_view caption,
                    TextStyle style, ButtonHandler handler);

// A framed panel that swallows touches.
Node newPanel(Box box);
Node newPanelTitle(std::string_view title, double top);
Node newPanelButton(std::string id, Box box, std::string_view caption, Callback onRelease);

}  // namespace platform
