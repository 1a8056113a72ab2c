/*
 * Cuts a copy, so the name passed in keeps its full length.
 */
#include "shell/helpers/names.h"

#include "platform/controls.h"

namespace hollowmere {

std::string shownName(std::string_view name) {
  return std::string(platform::firstCharacters(name, kLongestName));
}

}  // namespace hollowmere
