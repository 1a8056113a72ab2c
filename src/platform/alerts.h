// Alerts: panels above everything else with a title, a message and a row of buttons. An alert takes
// only the touches that land on it: every other touch goes on to whatever lies beneath, as though
// the alert were not there. Alerts raised together are shown one after another.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons = {"OK"};
  // Gets the button that was pressed, counted from 1.
  std::function<void(int button)> onAnswer;
};

void showAlert(Alert alert);
bool isAlertOpen();

}  // namespace platform
