/*
 * Fills the status box from the newest log messages. logLines turns them into exactly six lines,
 * breaking long ones with ChopWords, and statusBox clears the box and draws the lines downwards,
 * the longer ones in a smaller size.
 */
#include "screen/play/log_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>
#include "screen/layers.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

constexpr int kLogLines = 6;
constexpr int kLongestUnbrokenMessage = 28;
constexpr int kLineLimit = 40;
constexpr int kLongestFullSizeLine = 35;

std::vector<StatusMessage> logLines() {
  std::vector<StatusMessage> lines;
  for (const StatusMessage& message : newestStatusMessages(kLogLines)) {
    if (strlen(message.text) <= kLongestUnbrokenMessage) {
      lines.push_back(message);
      continue;
    }
    // A message of 29 to 39 characters can still come back whole, with an empty rest.
    BrokenLine broken = ChopWords(message.text, kLineLimit);
    lines.push_back({std::move(broken.first), message.colour});
    if (!broken.rest.empty()) lines.push_back({std::move(broken.rest), message.colour});
  }
  // Broken messages can make more than six lines and a short log fewer, so this cuts the oldest or
  // pads with empty ones.
  lines.resize(kLogLines);
  return lines;
}

}  // namespace

void statusBox() {
  clearStatusBox();
  double top = 360;
  for (const StatusMessage& line : logLines()) {
    const bool isSmall = strlen(line.text) > kLongestFullSizeLine;
    game.DungeonStatus.insert(getLabel({5, isSmall ? top + 1 : top, 200, 12}, isSmall ? 9 : 10,
                                       Align::Left, getColor(line.colour, 216), line.text,
                                       Font::Typewriter));
    top += 12;
  }
}

void insertRollString(std::string_view text, CombatantId attacker) {
  status(text, attacker == kPlayer ? Colour::Yellow : Colour::Blue);
}

BrokenLine ChopWords(std::string_view text, int limit) {
  std::string line;
  std::size_t taken = 0;
  for (const std::string& word : explode(text, ' ')) {
    std::string longer = trim(fmt::format("{} {}", line, word));
    // With a limit of 16, "Long Sword of the Bear" gives "Long Sword of" and "the Bear". A first
    // word that reaches the limit leaves the first part empty.
    if (strlen(longer) >= limit) break;
    line = std::move(longer);
    taken += word.size() + 1;
  }
  // Each word is counted with one blank, so `taken` ends one past the text when everything fits.
  // The bound keeps substr from throwing.
  return {line, trim(text.substr(std::min(taken, text.size())))};
}

}  // namespace hollowmere
