// Maps as small pictures, for tests that draw a scene or look at what was built:
//   ~ unset rock   # wall   . floor   o room   + door   < stairs up   > stairs down
//   B blocked stairs   I dressing in the way   O portal   ? anything else
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/store/game_state.h"
#include "world/grid.h"

namespace hollowmere {

using MapPicture = std::vector<std::string>;

struct MapSign {
  char sign;
  std::string_view codeStart;
  std::string_view cell;
};

inline constexpr MapSign kMapSigns[] = {
    {'~', "X", "X-1-0"},           {'#', "W", "W-1-0"},
    {'.', "F", "F-0-0"},           {'o', "ROOM", "ROOM9-0-0"},
    {'+', "D", "D-1-0"},           {'<', "SU", "SU1-0-0"},
    {'>', "SD", "SD1-0-0"},        {'B', "SB", "SB1-1-0"},
    {'O', "PORTAL", "PORTAL-0-0"}, {'I', "igraphic", "igraphic_pillar-2-0"},
};

// Makes the map a square of unset rock on which nothing has been walked yet.
inline void blankMap(int size = 40) {
  game.grid_maxX = size;
  game.grid_maxY = size;
  fillGrid({"X", Block::Solid}, /*seen=*/false);
  game.walk = {};
}

inline void paintMap(Pos topLeft, const MapPicture& picture) {
  for (int y = 0; y < std::ssize(picture); ++y) {
    for (int x = 0; x < std::ssize(picture[y]); ++x) {
      for (const MapSign& kind : kMapSigns) {
        if (kind.sign == picture[y][x]) putCell(topLeft + Pos{x, y}, Cell::parse(kind.cell));
      }
    }
  }
}

inline MapPicture pictureOfMap(Pos topLeft, int width, int height) {
  MapPicture picture(height, std::string(width, '?'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const MapSign& kind : kMapSigns) {
        if (mapXY(topLeft + Pos{x, y}).starts_with(kind.codeStart)) picture[y][x] = kind.sign;
      }
    }
  }
  return picture;
}

// The cells that the player can walk to from `start`, opening doors, but not `start` itself unless
// it can be stepped on again.
inline std::vector<Pos> cellsWithinReach(Pos start) {
  std::vector<std::vector<bool>> seen(game.grid_maxX + 2, std::vector<bool>(game.grid_maxY + 2));
  std::vector<Pos> reached;
  const auto spread = [&](Pos from) {
    for (int x = from.x - 1; x <= from.x + 1; ++x) {
      for (int y = from.y - 1; y <= from.y + 1; ++y) {
        if (seen[x][y]) continue;
        seen[x][y] = true;
        if (movableXY({x, y}) || mapXY({x, y}) == "D") reached.push_back({x, y});
      }
    }
  };
  spread(start);
  for (std::size_t next = 0; next < reached.size(); ++next) spread(reached[next]);
  return reached;
}

}  // namespace hollowmere
