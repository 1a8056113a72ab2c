// Every image and sound that the content and the map templates name is shipped. The tiles of the
// drawing tables and the items' images are checked beside their own tests.
#include <fstream>
#include <regex>

#include "shell/helpers/widgets.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using ShippedFilesTest = GameTest;

TEST_F(ShippedFilesTest, TheContentNamesNothingMissing) {
  launch();
  for (const char* paths : {
           "SELECT 'graphics/mobs/' || file || '.png' AS path FROM monsters",
           "SELECT 'graphics/skills/' || icon AS path FROM dng_skills WHERE icon != ''",
           "SELECT 'graphics/effects/' || cast_icon AS path FROM dng_skills WHERE cast_icon != ''",
           "SELECT 'sound/' || sound AS path FROM dng_skills WHERE sound NOT IN ('', 'none')",
       }) {
    const std::vector<platform::Row> rows = contentDb().query(paths);
    EXPECT_FALSE(rows.empty()) << paths;
    for (const platform::Row& row : rows)
      EXPECT_TRUE(fileExists(row.text("path"))) << row.text("path");
  }
}

// An icon is named "school_motif.png". One motif in two colours counts as one picture.
TEST_F(ShippedFilesTest, NoTwoSkillsOfAClassShareAPicture) {
  launch();
  const std::vector<platform::Row> pictures = contentDb().query(
      "SELECT class, substr(icon, instr(icon, '_') + 1) AS motif, MIN(id) AS one, MAX(id) AS other "
      "FROM class_skills JOIN dng_skills ON id = skill WHERE icon != '' GROUP BY class, motif");
  EXPECT_FALSE(pictures.empty());
  for (const platform::Row& picture : pictures) {
    EXPECT_EQ(picture.text("one"), picture.text("other"))
        << picture.text("class") << ": " << picture.text("motif");
  }
}

TEST_F(ShippedFilesTest, TheTemplatesNameNoMissingFurniture) {
  launch();
  const std::regex furniture("^graphic(?:block)?_([^,]+)");
  int found = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(platform::shippedResourceDir() / "data")) {
    std::ifstream lines(file.path());
    for (std::string line; std::getline(lines, line);) {
      std::smatch name;
      if (!std::regex_search(line, name, furniture)) continue;
      ++found;
      EXPECT_TRUE(fileExists(fmt::format("graphics/tiles/{}.png", name.str(1))))
          << file.path() << ": " << line;
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace hollowmere
