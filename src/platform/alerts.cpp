/*
 * Keeps raised alerts in a queue on the device and draws the one at its front into the alert
 * layer. A press takes that alert off, draws the next and then tells the answered alert's handler.
 * The layer is cleared on every redraw, so it shows the front of the queue or nothing.
 */
#include "platform/alerts.h"

#include <utility>

#include "platform/device.h"
#include "platform/panels.h"

namespace platform {
namespace {

constexpr Box kButtonRow{25, 270, 270, 40};
constexpr int kMessageLineLength = 38;
constexpr double kTitleRoom = 29;
constexpr double kMargin = 12;

void drawFirstAlert();

void answer(int button) {
  // Moved out before the pop, because the handler runs last: an alert that it raises then joins a
  // queue without the answered one.
  const Alert answered = std::move(device().alerts.front());
  device().alerts.pop_front();
  drawFirstAlert();
  if (answered.onAnswer) answered.onAnswer(button);
}

void drawFirstAlert() {
  const Node layer = device().scene.layers().alert;
  layer.clear();
  if (device().alerts.empty()) return;
  const Alert& alert = device().alerts.front();

  const Node message = newWrappedText(alert.message, {}, kMessageLineLength,
                                      {.size = 13, .colour = kPanelText, .align = Align::Center});
  // The panel grows upwards from the fixed button row: a message 60 high starts at 270 - 6 - 60 =
  // 204, and the panel at 204 - 29 = 175.
  const double messageTop = kButtonRow.y - kMargin / 2 - message.height();
  message.setPosition({kScreenWidth / 2, messageTop});
  const double top = messageTop - kTitleRoom;
  layer.insert(
      newPanel({kButtonRow.x, top, kButtonRow.width, kButtonRow.y + kButtonRow.height - top}));
  layer.insert(newPanelTitle(alert.title, top + kMargin));
  layer.insert(message);

  Box place = kButtonRow;
  place.width /= static_cast<double>(alert.buttons.size());
  int number = 0;
  for (const std::string& caption : alert.buttons) {
    layer.insert(newPanelButton("alert-" + caption, place, caption,
                                [button = ++number] { answer(button); }));
    place.x += place.width;
  }
}

}  // namespace

void showAlert(Alert alert) {
  device().alerts.push_back(std::move(alert));
  if (device().alerts.size() == 1) drawFirstAlert();
}

bool isAlertOpen() {
  return !device().alerts.empty();
}

}  // namespace platform
