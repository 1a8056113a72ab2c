/*
 * Stamps template files into the map around or ahead of the walk's mark. A piece is chosen by
 * number, its lines are turned to the mark's facing and cut to the grid, and its tokens become
 * cells, monsters, chests, traps or portals. Exits first land on the map as placeholders, which
 * queueExits then replaces with floor and queued marks. build9 looks for free rock before
 * stamping, while placeEntrancePiece does not.
 */
#include "world/generation/pieces.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/random.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "world/generation/mark.h"
#include "world/generation/rooms.h"
#include "world/generation/spots.h"
#include "world/grid.h"
#include "world/template_file.h"

namespace hollowmere {
namespace {

// The side of the square that a piece is drawn in. Its centre lands on the mark.
constexpr int kEntranceBox = 16;
constexpr int kAreaBox = 22;

// The rock that a piece needs ahead of the mark.
struct Band {
  // Cells on either side of the middle line, so 4 means a band 9 cells wide.
  int halfWidth;
  int depth;
};

// What the token "special" may turn into.
constexpr std::string_view kFeatures[] = {"statue2",   "alter2", "camp1_2", "alter4",
                                          "coffin",    "misc6",  "statue4", "statue3",
                                          "skullpile", "alter3", "firepit"};

// Turns the offset from the box's centre a quarter clockwise per step. In a box of 22, (11,8) lies
// 3 cells north of the centre; facing east it becomes (3,0), 3 cells east of the mark.
Pos onMap(Pos inPiece, int box, Mark anchor) {
  Pos offset = inPiece - Pos{box / 2, box / 2};
  for (int turn = 0; turn < quarterTurns(anchor.facing); ++turn) offset = {-offset.y, offset.x};
  return anchor.at + offset;
}

std::optional<Cell> cellFor(const std::string& token) {
  if (token == "wall") return Cell{"W", Block::Solid};
  if (token == "door") return Cell{"D", Block::Solid};
  if (token == "floor" || token == "camp" || token == "chest" || token == "trap") return Cell{"F"};
  if (token == "dng_entrance") return Cell{"SU1"};
  if (token == "special") return Cell{fmt::format("igraphic_{}", pickOne(kFeatures)), Block::Low};
  if (token.starts_with("mark")) return Cell::parse(token);
  return graphicCell(token, "igraphic_");
}

void placeToken(const std::string& token, Pos at) {
  if (const std::optional<Cell> cell = cellFor(token)) putCell(at, *cell);
  if (token == "camp") getDungeonMob(at);
  if (token == "chest") getChest(at);
  if (token == "trap") getTrap(at, SpotKind::RoomTrap);
  if (token == "portal") CreateBossPortal(at);
}

void loadDNGArea(std::string_view path, int box, Mark anchor) {
  std::vector<TemplateLine> lines = readTemplate(path);
  for (TemplateLine& line : lines) line.at = onMap(line.at, box, anchor);
  // Drops what falls off the grid before anything is placed, so both passes below deal only with
  // cells on it.
  std::erase_if(lines, [](const TemplateLine& line) { return !onGrid(line.at); });

  for (const TemplateLine& line : lines) placeToken(line.token, line.at);
  // The head of a camp is queued after everything else in the piece.
  for (const TemplateLine& line : lines) {
    if (line.token == "camp_l") placeToken("camp", line.at);
  }
}

// An exit stands on the map as the placeholder "mark_" and its facing within the piece.
void queueExits(int turns) {
  for (const Pos at : allCells()) {
    if (!mapXY(at).starts_with("mark")) continue;
    const int facing = toInt(secondWord(mapXY(at)));
    // Done whatever the facing says, so no placeholder stays in the map.
    putCell(at, {"F"});
    if (facing >= 1 && facing <= 4) {
      // An exit's facing turns with its piece: east (2) in a piece turned once becomes south (3).
      SetNewMark({at, turnedClockwise(static_cast<Heading>(facing), turns)});
    }
  }
}

void placePiece(const std::string& name, int box) {
  const Mark anchor = game.walk.mark;
  loadDNGArea(fmt::format("data/{}.txt", name), box, anchor);
  queueExits(quarterTurns(anchor.facing));
}

bool bandIsRock(Band band) {
  const Mark mark = game.walk.mark;
  for (int depth = 1; depth <= band.depth; ++depth) {
    // Negative distances to the right reach the left half. Depth starts at 1, since the mark's own
    // cell is already carved or in use.
    for (int across = -band.halfWidth; across <= band.halfWidth; ++across) {
      if (mapXY(MoveXY(mark.ahead(depth), DirRight(mark.facing), across)) != "X") return false;
    }
  }
  return true;
}

bool canbuild9() {
  return bandIsRock({.halfWidth = 4, .depth = 10});
}

bool canbuild7() {
  return bandIsRock({.halfWidth = 3, .depth = 8});
}

std::string pickWidePiece() {
  const int number = Random(11);
  // Number 11 comes in two versions, equally likely.
  return fmt::format("dng_area_9_{}{}", number, number == 11 && oneIn(2) ? "a" : "");
}

std::string pickNarrowPiece() {
  const int number = Random(11);
  std::string_view variant;
  // Number 8 has three versions at one in three each: 3 of 9 rolls stay plain, and the other 6
  // split evenly between "a" and "b".
  if (number == 8 && Random(9) > 3) variant = Random(4) < 3 ? "a" : "b";
  return fmt::format("dng_area_7_{}{}", number, variant);
}

}  // namespace

void placeEntrancePiece() {
  placePiece(fmt::format("dng_e_{}", Random(10)), kEntranceBox);
}

bool build9() {
  // The narrow band lies wholly inside the wide one, so when the one-in-three roll turns a wide
  // piece down, a narrow one is sure to fit.
  if (canbuild9() && !oneIn(3)) {
    placePiece(pickWidePiece(), kAreaBox);
  } else if (canbuild7()) {
    placePiece(pickNarrowPiece(), kAreaBox);
  } else {
    return false;
  }
  // The walk goes on from the exits just queued, not from this mark.
  endRun();
  return true;
}

}  // namespace hollowmere
