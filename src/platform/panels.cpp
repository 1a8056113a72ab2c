/*
 * Builds panels, titles and buttons from plain display objects, and makes them touchable by
 * attaching a Control whose box is centred on the node's own position. newPanelButton draws two
 * faces and passes them to assembleButton, which groups them with the caption and attaches the
 * handler.
 */
#include "platform/panels.h"

#include <utility>

#include "platform/device.h"

namespace platform {
namespace {

void attach(Node node, Control control) {
  // The node must exist, as the result of edit is used unchecked.
  device().scene.edit(node)->control = std::make_shared<const Control>(std::move(control));
}

}  // namespace

void takeTouches(Node node, ButtonHandler handler) {
  // The size is read once, so a later setSize leaves the touch area as it was.
  attach(node,
         {.box = Box::around({}, node.width(), node.height()), .handler = std::move(handler)});
}

Node assembleButton(std::string id, Box box, ButtonFaces faces, std::string_view caption,
                    TextStyle style, ButtonHandler handler) {
  const Node button = newGroup();
  button.setPosition(box.centre());
  button.insert(faces.normal);
  // Lies over the normal face, invisible at first.
  button.insert(faces.pressed).setAlpha(0);
  if (!caption.empty()) {
    // The caller's font and alignment are replaced; its size and colour stay.
    style.font = Font::SystemBold;
    style.align = Align::Center;
    button.insert(newText(caption, {0, centredTextTop(0, style.size)}, style));
  }
  attach(button, {.id = std::move(id),
                  .box = Box::around({}, box.width, box.height),
                  .face = faces.normal,
                  .pressedFace = faces.pressed,
                  .handler = std::move(handler)});
  return button;
}

Node newPanel(Box box) {
  const Node panel = newRect(
      box, {.fill = {32, 27, 40, 248}, .radius = 8, .stroke = kPanelEdge, .strokeWidth = 1.5});
  takeTouches(panel);
  return panel;
}

Node newPanelTitle(std::string_view title, double top) {
  return newText(
      title, {kScreenWidth / 2, top},
      {.size = 16, .colour = kPanelTitle, .font = Font::Typewriter, .align = Align::Center});
}

Node newPanelButton(std::string id, Box box, std::string_view caption, Callback onRelease) {
  const auto face = [box](Rgba fill) {
    // The face is 8 smaller than the box each way: a 120 x 40 button shows 112 x 32 and takes
    // touches 4 units beyond each edge.
    return newRect(Box::around({}, box.width - 8, box.height - 8),
                   {.fill = fill, .radius = 5, .stroke = {104, 92, 124}, .strokeWidth = 1});
  };
  return assembleButton(std::move(id), box, {face({62, 54, 78}), face({112, 94, 60})}, caption,
                        {.size = 15}, [onRelease = std::move(onRelease)](const ButtonEvent& event) {
                          if (event.phase == ButtonPhase::Release) onRelease();
                        });
}

}  // namespace platform
