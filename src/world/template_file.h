// The shipped map templates under data/: one line for each cell, holding a token, x and y between
// commas. The hamlet and the dungeon's ready-made pieces each give the tokens their own meaning.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"
#include "world/cell.h"

namespace hollowmere {

struct TemplateLine {
  std::string token;
  Pos at;
};

// Lines without a token and two numbers are left out. A missing file is traced and has no lines.
std::vector<TemplateLine> readTemplate(std::string_view path);

// The cell for "graphic_NAME", or for "graphicblock_NAME", which is in the way. Its code is
// `codePrefix` and the name. Other tokens give nothing.
std::optional<Cell> graphicCell(std::string_view token, std::string_view codePrefix);

}  // namespace hollowmere
