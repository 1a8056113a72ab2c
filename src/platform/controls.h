// Touches and the controls that take them: image buttons, wrapped text and the single-line text
// field. A touch goes to the topmost control under it, and to the global listener only when there
// is none.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  Point at;
};

void setTouchListener(std::function<void(const TouchEvent&)> listener);

enum class ButtonPhase { Press, Release };

struct ButtonEvent {
  std::string id;
  ButtonPhase phase = ButtonPhase::Release;
};

using ButtonHandler = std::function<void(const ButtonEvent&)>;

struct ButtonSpec {
  std::string id;
  Box box;
  std::string image;
  std::string pressedImage;
  std::string caption;
  double captionSize = 16;
  Rgba captionColour = kWhite;
  ButtonHandler handler;
};

// A group positioned at the button's centre. It holds a touch from its beginning to its end, and
// reports a release only when the touch ends inside it.
Node newButton(ButtonSpec spec);

// A group at `topLeft` of lines no longer than `lineLength` characters, broken at blanks and at
// newlines and kLineHeight apart. The first line is an empty one, centred on `topLeft`'s height.
Node newWrappedText(std::string_view text, Point topLeft, int lineLength, TextStyle style);

// The first `count` characters of a UTF-8 text, or all of it when it has no more.
std::string_view firstCharacters(std::string_view text, std::size_t count);

enum class InputPhase { Began, Ended, Submitted };

// The field floats above the display list until it is removed. There is at most one. It holds no
// more than `longest` characters: what goes beyond is not taken.
void showTextField(Box box, std::string_view text, std::size_t longest,
                   std::function<void(InputPhase)> listener);
void removeTextField();
bool hasTextField();
// What the field holds, edits in progress included; "" without a field.
std::string textFieldText();
void setKeyboardFocus(bool focused);

}  // namespace platform
