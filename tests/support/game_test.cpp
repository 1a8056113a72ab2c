/*
 * Fails a test on problems left untaken at its end, and lets it change a private copy of the
 * content database before a launch.
 */
#include "support/game_test.h"

#include <sqlite3.h>

namespace hollowmere {

void GameTest::TearDown() {
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

void GameTest::addContent(const std::string& sql) {
  const std::filesystem::path copy = overlayDir() / "resources.db";
  std::filesystem::create_directories(overlayDir());
  // A later call keeps the copy that is there, so the SQL of several calls adds up.
  std::filesystem::copy_file(platform::shippedResourceDir() / "resources.db", copy,
                             std::filesystem::copy_options::skip_existing);
  sqlite3* content = nullptr;
  sqlite3_open(copy.c_str(), &content);
  // The copy is disposable, so no commit need wait for the disk.
  sqlite3_exec(content, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
  EXPECT_EQ(sqlite3_exec(content, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(content);
  sqlite3_close(content);
}

void GameTest::startNewGame(const NewCharacter& character) {
  ASSERT_TRUE(GameHost::startNewGame(character)) << fatalError() << screenText();
}

}  // namespace hollowmere
