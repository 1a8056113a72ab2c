// One cell of the map, and the two grids that describe an area. A cell is saved as the text
// "code-block-special", of which the last fields may be missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hollowmere {

enum class Block {
  Free = 0,
  Solid = 1,  // Stops movement and sight.
  Low = 2,    // Stops movement only.
};

struct Cell {
  std::string code;
  std::optional<Block> block = Block::Free;
  std::string special = "0";  // "0" is no marker, and "" a missing field.

  bool operator==(const Cell&) const = default;

  // A missing field stays missing, so that a cell is saved as it was read.
  static Cell parse(std::string_view text);
  std::string text() const;
};

// Both hold one list per column: the cell (x, y) is grid[x - 1][y - 1].
using MapGrid = std::vector<std::vector<Cell>>;
using FogGrid = std::vector<std::vector<bool>>;  // True once the cell has been seen.

}  // namespace hollowmere
