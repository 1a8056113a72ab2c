/*
 * Keeps the decorations of the areas as rows of dng_objects. A code is turned into an image path
 * when the object is set, and the row stores that path, not the code. Readers therefore get back
 * exactly what was written, and a changed file name affects just the objects set afterwards.
 * Adding and reading work on game.current_area, while the deletion covers all levels above 0.
 */
#include "world/objects.h"

#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

std::string_view objectFileName(ObjectCode code) {
  switch (code) {
    case ObjectCode::Skeleton: return "skeleton_bones.png";
    case ObjectCode::Skull: return "skull.png";
    case ObjectCode::Rocks: return "rocks.png";
    case ObjectCode::Fire: return "fire.png";
    case ObjectCode::Bones: return "bones.png";
    case ObjectCode::Boulder: return "boulder.png";
    case ObjectCode::Table: return "table.png";
    case ObjectCode::Portal: return "portal.png";
    case ObjectCode::Chest: return "chest.png";
    case ObjectCode::Web:
    case ObjectCode::SecondWeb: return "web.png";
    case ObjectCode::Statue: return "statue.png";
    // Codes without a case, Blank among them, give an empty name, which objectImagePath turns into
    // "blank". A new code needs a case here to be drawn.
    default: return "";
  }
}

std::vector<AreaObject> objectsOf(const std::vector<Row>& rows) {
  std::vector<AreaObject> objects;
  objects.reserve(rows.size());
  for (const Row& row : rows) {
    objects.push_back({.image = row.text("object"),
                       .at = {row.integer("x"), row.integer("y")},
                       .description = row.text("description")});
  }
  return objects;
}

}  // namespace

std::string objectImagePath(std::string_view file) {
  return file.empty() ? "blank" : std::string("graphics/objects/").append(file);
}

std::string getObjectFile(ObjectCode code) {
  return objectImagePath(objectFileName(code));
}

void setDungeonObject(ObjectCode code, Pos at, std::string_view description) {
  setAreaObject(getObjectFile(code), at, description);
}

// Stores the path as given, so a caller with a bare file name has to pass it through
// objectImagePath first. Nothing here stops a cell from getting several objects, which is why
// objectsAt gives a list.
void setAreaObject(std::string_view path, Pos at, std::string_view description) {
  db().exec("INSERT INTO dng_objects (level, object, x, y, description) VALUES (?,?,?,?,?)",
            game.current_area, path, at.x, at.y, description);
}

std::vector<AreaObject> areaObjects() {
  return objectsOf(db().query("SELECT * FROM dng_objects WHERE level=?", game.current_area));
}

std::vector<AreaObject> objectsAt(Pos at) {
  return objectsOf(db().query("SELECT * FROM dng_objects WHERE level=? AND x=? AND y=?",
                              game.current_area, at.x, at.y));
}

// Rows with level 0 or below are kept.
void deleteDungeonObjects() {
  db().exec("DELETE FROM dng_objects WHERE level>0");
}

}  // namespace hollowmere
