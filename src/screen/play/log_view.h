// The six lines of the status log on the panel, newest on top, and the breaking of a text at a
// blank.
#pragma once

#include <string>
#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

void statusBox();
// Logs the dice of an attack, in the colour of the side that made it.
void insertRollString(std::string_view text, CombatantId attacker);

struct BrokenLine {
  std::string first;
  std::string rest;
};

// The leading words of `text`, joined by single blanks, that stay shorter than `limit`, and what
// they leave over, trimmed.
BrokenLine ChopWords(std::string_view text, int limit);

}  // namespace hollowmere
