/*
 * Routes a touch to the control it came down on, or to the listener when it met none, and runs the
 * text field. Device::touch picks the control at Began and keeps it, with its box, on the device
 * until the finger is gone; later phases go to it wherever they land. The text field's state also
 * lives on the device: edits change that state first and then redraw the label from it. Lengths in
 * characters are found by skipping the bytes that continue a UTF-8 character.
 */
#include "platform/controls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/panels.h"

namespace platform {
namespace {

constexpr double kFieldTextSize = 16;
constexpr double kFieldMargin = 7;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 & C0 is
// 80.
bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where to end the first line of a paragraph that is too long: at its last blank that fits, or
// between two characters of a word that is longer than a line.
std::size_t breakOf(std::string_view paragraph, std::size_t lineLength) {
  // The blank may stand just past the line: "abc def" at length 3 breaks at index 3. One at index
  // 0 would give an empty line.
  const std::size_t blank = paragraph.rfind(' ', lineLength);
  if (blank != std::string_view::npos && blank > 0) return blank;
  // The paragraph is longer than lineLength, so the byte at `end` exists. Stopping at 1 makes the
  // line take at least one byte, without which wrap would not finish.
  std::size_t end = lineLength;
  while (end > 1 && continuesCharacter(paragraph[end])) --end;
  return end;
}

std::vector<std::string_view> wrap(std::string_view text, std::size_t lineLength) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const bool fits = paragraph.size() <= lineLength;
    lines.push_back(fits ? paragraph : paragraph.substr(0, breakOf(paragraph, lineLength)));
    text.remove_prefix(lines.back().size());
    if (!fits) text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // One newline goes with the line before it, so two in a row between "a" and "b" give the lines
    // "a", "" and "b".
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

void showPressed(const Control& control, bool pressed) {
  control.face.setAlpha(pressed ? 0 : 1);
  control.pressedFace.setAlpha(pressed ? 1 : 0);
}

void holdControlAt(Point point) {
  TouchState& touches = device().touches;
  touches.held.reset();
  // The walk does not stop at a hit: a later one replaces it, so the last control under the point
  // is held.
  device().scene.forEachVisible([&](const Placed& placed) {
    if (!placed.object.control) return;
    const Box box = placed.object.control->box.movedBy(placed.at);
    if (!box.contains(point)) return;
    touches.held = placed.node;
    touches.heldBox = box;
  });
}

void touchControl(Node node, TouchPhase phase, bool inside) {
  const DisplayObject* object = device().scene.find(node);
  if (!object) return;
  // The handler may remove the control while it runs.
  const std::shared_ptr<const Control> control = object->control;
  // Sliding off the control shows its resting face and sliding back the pressed one; Ended and
  // Cancelled show the resting face.
  showPressed(*control, inside && (phase == TouchPhase::Began || phase == TouchPhase::Moved));
  if (!control->handler) return;
  if (phase == TouchPhase::Began) control->handler({control->id, ButtonPhase::Press});
  // A touch that is cancelled or ends outside gives a Press with no Release.
  if (phase == TouchPhase::Ended && inside) control->handler({control->id, ButtonPhase::Release});
}

void redrawTextField() {
  const TextFieldState& field = device().textField;
  if (DisplayObject* label = device().scene.edit(field.label)) {
    label->text = field.text;
    // A field 100 wide clips its text at 100 - 2 * 7 = 86.
    label->clipWidth = field.width - 2 * kFieldMargin;
    label->caret = field.focused;
  }
}

void reportInput(InputPhase phase) {
  // A copy, since the listener may remove the field.
  if (const auto listener = device().textField.listener) listener(phase);
}

}  // namespace

void setTouchListener(std::function<void(const TouchEvent&)> listener) {
  device().touches.listener = std::move(listener);
}

void Device::touch(const TouchEvent& event) {
  // Without a finger down only Began counts, so the cancel that suspend sends at rest, or what
  // follows a cancelled touch, is dropped.
  if (event.phase != TouchPhase::Began && !touches.fingerDown) return;
  touches.fingerDown = event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
  dispatch([&] {
    if (event.phase == TouchPhase::Began) holdControlAt(event.at);
    const std::optional<Node> held = touches.held;
    // Cleared before the handler runs, which is why `held` is a copy.
    if (!touches.fingerDown) touches.held.reset();
    // A held control that has been removed still keeps the touch from the listener.
    if (held) {
      touchControl(*held, event.phase, touches.heldBox.contains(event.at));
    } else if (touches.listener) {
      touches.listener(event);
    }
  });
}

Node newButton(ButtonSpec spec) {
  const Box face = Box::around({}, spec.box.width, spec.box.height);
  return assembleButton(std::move(spec.id), spec.box,
                        {newImage(spec.image, face), newImage(spec.pressedImage, face)},
                        spec.caption, {.size = spec.captionSize, .colour = spec.captionColour},
                        std::move(spec.handler));
}

Node newWrappedText(std::string_view text, Point topLeft, int lineLength, TextStyle style) {
  const Node group = newGroup();
  group.setPosition(topLeft);
  double top = -style.size * kLineHeight / 2;
  // The length is at least 1: at 0 wrap would take nothing from a word and never finish, and a
  // negative length would become a huge one as size_t.
  for (const std::string_view line :
       wrap(text, static_cast<std::size_t>(std::max(lineLength, 1)))) {
    top += style.size * kLineHeight;
    group.insert(newText(line, {0, top}, style));
  }
  return group;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t begun = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only a character's first byte is counted, and the cut falls on the first byte of the one too
    // many: for "éa" and a count of 1 that is index 2, which leaves "é".
    if (!continuesCharacter(text[at]) && begun++ == count) return text.substr(0, at);
  }
  return text;
}

void showTextField(Box box, std::string_view text, std::size_t longest,
                   std::function<void(InputPhase)> listener) {
  removeTextField();
  const Node layer = device().scene.layers().textField;
  const Node paper = layer.insert(
      newRect(box, {.fill = {244, 240, 230}, .radius = 5, .stroke = kPanelEdge, .strokeWidth = 1}));
  // Press and Release both land here; the second changes nothing while the field has the focus.
  takeTouches(paper, [](const ButtonEvent&) { setKeyboardFocus(true); });
  const Point start{box.x + kFieldMargin, centredTextTop(box.centre().y, kFieldTextSize)};
  device().textField = {
      .label = layer.insert(newText("", start, {.size = kFieldTextSize, .colour = kBlack})),
      .width = box.width,
      .text = std::string(firstCharacters(text, longest)),
      .longest = longest,
      .listener = std::move(listener)};
  redrawTextField();
}

void removeTextField() {
  device().scene.layers().textField.clear();
  // The listener hears no Ended when a focused field is removed.
  device().textField = {};
}

bool hasTextField() {
  return device().textField.label.exists();
}

std::string textFieldText() {
  return device().textField.text;
}

void setKeyboardFocus(bool focused) {
  if (!hasTextField() || device().textField.focused == focused) return;
  device().textField.focused = focused;
  redrawTextField();
  reportInput(focused ? InputPhase::Began : InputPhase::Ended);
}

void Device::typeText(std::string_view typed) {
  if (!textField.focused) return;
  textField.text += typed;
  // The cut is made in characters: with `longest` 3, a field holding "ab" and a typed "cd" leave
  // "abc".
  textField.text.resize(firstCharacters(textField.text, textField.longest).size());
  redrawTextField();
}

void Device::pressBackspace() {
  std::string& text = textField.text;
  if (!textField.focused || text.empty()) return;
  while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
  // Takes the character's first byte after the loop took those that continue it, so é goes in one
  // press.
  text.pop_back();
  redrawTextField();
}

void Device::pressReturn() {
  if (textField.focused) dispatch([] { reportInput(InputPhase::Submitted); });
}

}  // namespace platform
