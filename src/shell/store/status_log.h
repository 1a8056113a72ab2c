// The status log: every message of the current game, with its colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/colours.h"

namespace hollowmere {

struct StatusMessage {
  std::string text;
  Colour colour = Colour::White;
};

// Appends a message and redraws the log.
void status(std::string_view text, Colour colour = Colour::White);
// Newest first.
std::vector<StatusMessage> newestStatusMessages(int count);

}  // namespace hollowmere
