/*
 * Reads map templates into tokens with positions, and turns graphic tokens into cells.
 */
#include "world/template_file.h"

#include <fmt/format.h>

#include "platform/database.h"
#include "platform/system.h"
#include "shell/helpers/text.h"

namespace hollowmere {

std::vector<TemplateLine> readTemplate(std::string_view path) {
  const std::optional<std::vector<std::string>> lines = platform::readResourceLines(path);
  if (!lines) {
    platform::trace(fmt::format("Missing map template: {}", path));
    return {};
  }
  std::vector<TemplateLine> entries;
  for (const std::string& line : *lines) {
    const std::vector<std::string> fields = explode(line, ',');
    // Fields after the third are ignored.
    if (fields.size() < 3 || fields[0].empty()) continue;
    // Checked before `toInt`, so a line with unreadable coordinates is dropped and not placed
    // somewhere by accident.
    if (!platform::parseNumber(fields[1]) || !platform::parseNumber(fields[2])) continue;
    entries.push_back({fields[0], {toInt(fields[1]), toInt(fields[2])}});
  }
  return entries;
}

std::optional<Cell> graphicCell(std::string_view token, std::string_view codePrefix) {
  if (!token.starts_with("graphic")) return std::nullopt;
  const bool blocks = token.starts_with("graphicblock");
  const std::string_view prefix = blocks ? "graphicblock_" : "graphic_";
  // Positions in `substr` count from 1: "graphic_" has 8 characters, so the name starts at 9. With
  // the prefix "graphic_", "graphicblock_rock" gives a blocked graphic_rock.
  const std::string name = substr(token, strlen(prefix) + 1);
  return Cell{std::string(codePrefix) + name, blocks ? Block::Low : Block::Free};
}

}  // namespace hollowmere
