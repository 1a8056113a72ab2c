/*
 * Keeps the rows of `dng_specials` and turns image codes into file paths. Every read goes through
 * `specialOf`, which copies a row into a plain `Special`, so a change to that copy reaches the
 * table only through `updateSpecial`. Adding a row and searching by cell or area use
 * `game.current_area`, which must be set before the call. Work by id and the two bulk deletions
 * ignore the current area.
 */
#include "world/specials.h"

#include <span>
#include <string_view>
#include <utility>

#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "world/objects.h"

namespace hollowmere {
namespace {

// A range of codes that share one file, with both ends included.
struct ImageCodes {
  int first;
  int last;
  std::string_view file;
};

// Up to 14, each closed container has an odd code and its open image the even code after it. From
// 100 on, a range also covers the raised code, so opening changes nothing on screen: 106 becomes
// 107 and both draw alter_evil.png.
constexpr ImageCodes kContainerImages[] = {
    {1, 1, "chest1.png"},
    {2, 2, "chest1open.png"},
    {3, 3, "chest2.png"},
    {4, 4, "chest2open.png"},
    {5, 5, "chest3.png"},
    {6, 6, "chest3open.png"},
    {7, 7, "chestbox.png"},
    {8, 8, "chestboxopen.png"},
    {9, 9, "chestcorpse.png"},
    {10, 10, "chestcorpseopen.png"},
    {11, 11, "chestskull.png"},
    {12, 12, "chestskullopen.png"},
    {13, 13, "chestbones.png"},
    {14, 14, "chestbonesopen.png"},
    {100, 103, "skeleton_bones.png"},
    {104, 105, "mentor.png"},
    {106, 107, "alter_evil.png"},
    {108, 109, "plant.png"},
    {110, 111, "skeleton_beast.png"},
    {112, 113, "broken_spikes.png"},
    {114, 115, "pool_water.png"},
};

constexpr ImageCodes kFixtureImages[] = {
    {kPitImage, kPitImage, "pit.png"},
    {kArrowTrapImage, kArrowTrapImage, "arrowtrap.png"},
    {kBearTrapImage, kBearTrapImage, "bear_trap.png"},
    {kMagicTrapImage, kMagicTrapImage, "trap_evil.png"},
    {kFountainImage, kFountainImage, "sparkling_fountain.png"},
    {kAltarImage, kAltarImage, "alter_evil.png"},
    {kChuteImage, kChuteImage, "trap_chute.png"},
};

// The first range that holds the code decides. A code outside them all gets the path made from an
// empty file name.
std::string imageOf(std::span<const ImageCodes> images, int code) {
  for (const ImageCodes& image : images) {
    if (code >= image.first && code <= image.last) return objectImagePath(image.file);
  }
  return objectImagePath("");
}

// The enum columns are cast from the stored numbers without a check, so the enumerators must keep
// their values for existing rows to keep their meaning.
Special specialOf(const Row& row) {
  return {.id = row.integer("id"),
          .at = {row.integer("x"), row.integer("y")},
          .type = static_cast<SpecialType>(row.integer("type")),
          .special = row.integer("special"),
          .name = row.text("name"),
          .description = row.text("description"),
          .block = static_cast<Block>(row.integer("block")),
          .hidden = row.integer("hidden") != 0,
          .difficulty = row.integer("difficulty"),
          .triggers = row.integer("triggers"),
          .min_damage = row.integer("min_damage"),
          .max_damage = row.integer("max_damage"),
          .can_detect = row.integer("can_detect") != 0,
          .trap_type = static_cast<TrapType>(row.integer("trap_type")),
          .opened = row.integer("opened") != 0,
          .monster_id = row.text("monster_id")};
}

std::vector<Special> specialsOf(const std::vector<Row>& rows) {
  std::vector<Special> specials;
  specials.reserve(rows.size());
  for (const Row& row : rows) specials.push_back(specialOf(row));
  return specials;
}

}  // namespace

std::string getChestFile(int code) {
  return imageOf(kContainerImages, code);
}

// The hidden code is answered before the table is searched, with an empty string that does not
// pass through `objectImagePath`.
std::string getTrapFile(int code) {
  return code == kHiddenFixtureImage ? "" : imageOf(kFixtureImages, code);
}

// The values must stay in the order of the column list. `fixture` is bound twice, for `unhidden`
// and for `trapped`, and `lock` is a literal 0. The id inside `special` is ignored and not filled
// in, so a caller who wants to update the row later must keep the returned one.
SpecialId setDungeonSpecial(const Special& special) {
  const bool fixture = special.type == SpecialType::Fixture;
  db().exec(
      "INSERT INTO dng_specials (level, type, special, x, y, block, lock, name, description, "
      "difficulty, hidden, unhidden, triggers, min_damage, max_damage, can_detect, trapped, "
      "opened, trap_type, monster_id) VALUES (?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      game.current_area, special.type, special.special, special.at.x, special.at.y, special.block,
      special.name, special.description, special.difficulty, special.hidden, fixture,
      special.triggers, special.min_damage, special.max_damage, special.can_detect, fixture,
      special.opened, special.trap_type, special.monster_id);
  // Has to follow the insert directly, because another insert on the connection would replace this
  // id.
  return static_cast<SpecialId>(db().lastInsertId());
}

// Changes to other fields, such as the position, name or difficulty, are not written. An id
// without a row changes nothing.
void updateSpecial(const Special& special) {
  db().exec(
      "UPDATE dng_specials SET special=?, description=?, block=?, hidden=?, triggers=?, opened=? "
      "WHERE id=?",
      special.special, special.description, special.block, special.hidden, special.triggers,
      special.opened, special.id);
}

void deleteSpecial(SpecialId id) {
  db().exec("DELETE FROM dng_specials WHERE id=?", id);
}

// The matching rows are all copied before the first one is deleted, so the deletions cannot
// disturb the reading. The returned cells do not say which level they belong to.
std::vector<Pos> deletePlayerTraps() {
  std::vector<Pos> cells;
  for (const Special& trap : specialsOf(
           db().query("SELECT * FROM dng_specials WHERE trap_type=?", TrapType::PlayerTrap))) {
    deleteSpecial(trap.id);
    cells.push_back(trap.at);
  }
  return cells;
}

// Area 0, the hamlet, keeps its specials.
void deleteDungeonSpecials() {
  db().exec("DELETE FROM dng_specials WHERE level>0");
}

std::optional<Special> findSpecial(SpecialId id) {
  const auto row = db().lastRow("SELECT * FROM dng_specials WHERE id=?", id);
  if (!row) return std::nullopt;
  return specialOf(*row);
}

std::vector<Special> areaSpecials() {
  return specialsOf(db().query("SELECT * FROM dng_specials WHERE level=?", game.current_area));
}

std::vector<Special> specialsAt(Pos at, std::optional<SpecialType> type) {
  std::vector<Special> specials = specialsOf(db().query(
      "SELECT * FROM dng_specials WHERE level=? AND x=? AND y=?", game.current_area, at.x, at.y));
  // The type is filtered here and not in the query, so that one statement serves both kinds of
  // call.
  if (type) std::erase_if(specials, [&](const Special& special) { return special.type != *type; });
  return specials;
}

bool SpecialExists(Pos at, std::optional<SpecialType> type) {
  return !specialsAt(at, type).empty();
}

// When several closed containers share the cell, the last one read wins. One whose block is `Free`
// is passed over.
std::optional<Special> blockingContainerAt(Pos at) {
  std::optional<Special> last;
  for (Special& container : specialsAt(at, SpecialType::Container)) {
    if (container.block != Block::Free) last = std::move(container);
  }
  return last;
}

}  // namespace hollowmere
