/*
 * Turns the saved text of a cell into its fields and back.
 */
#include "world/cell.h"

#include <utility>

#include "shell/helpers/text.h"

namespace hollowmere {

Cell Cell::parse(std::string_view text) {
  std::vector<std::string> fields = explode(text, '-');
  // Replaces the defaults Free and "0"; otherwise "well" would be saved again as "well-0-0".
  Cell cell{.block = std::nullopt, .special = ""};
  if (!fields.empty()) cell.code = std::move(fields[0]);
  if (fields.size() > 1) cell.block = static_cast<Block>(toInt(fields[1]));
  if (fields.size() > 2) cell.special = std::move(fields[2]);
  return cell;
}

std::string Cell::text() const {
  std::string text = code;
  // Without a block the special is left out too, since it would be read back as the block.
  if (!block) return text;
  text.append("-").append(std::to_string(static_cast<int>(*block)));
  if (!special.empty()) text.append("-").append(special);
  return text;
}

}  // namespace hollowmere
