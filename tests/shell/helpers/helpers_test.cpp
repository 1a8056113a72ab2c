#include "shell/helpers/text.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

TEST(Text, ExplodeTrimsInnerPiecesAndDropsAnEmptyLastOne) {
  EXPECT_THAT(explode(" a ,, b ", ','), ElementsAre("a", "", " b "));
  EXPECT_THAT(explode("3,", ','), ElementsAre("3"));
  EXPECT_THAT(explode("", ','), ElementsAre());
  EXPECT_THAT(explode("a  b", ' '), ElementsAre("a", "", "b"));
}

TEST(Text, PositionsCountFromOneAndStopAtTheEnd) {
  EXPECT_EQ(substr("SD2", 3, 1), "2");
  EXPECT_EQ(substr("abc", 5), "");
  EXPECT_EQ(left("ab", 5), "ab");
  EXPECT_EQ(proper("wOLF"), "Wolf");
}

using Queries = GameTest;

TEST_F(Queries, TheNewestMatchingRowCountsAndKeepsItsKind) {
  launch();
  recreateTable("pairs", "name, value");
  db().exec("INSERT INTO pairs VALUES (?, 1), (?, '12')", "it's", "it's");
  EXPECT_EQ(getSQLCount("pairs", "name = ?", "it's"), 2);
  EXPECT_EQ(getSQLValue("value", "pairs", "name = ?", "it's"), Value("12"));
  EXPECT_EQ(getSQLValue("value", "pairs", "name = ?", "other"), Value(""));
}

}  // namespace
}  // namespace hollowmere
