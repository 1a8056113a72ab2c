/*
 * Exercises the stores for stats, settings, status messages and the player's row, and the reset
 * that clears them. Values are read both through the getters and straight from the tables, since
 * the two can differ when a store keeps a copy in memory. Relaunches and loadStats force the
 * values to come from the database again.
 */
#include "shell/store/player_row.h"
#include "shell/store/save_tables.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

class StoresTest : public GameTest {
 protected:
  void SetUp() override { startNewGame(); }

  // Goes past the getters to the stored value, whose kind, text or number, then shows in the
  // comparison.
  static Value storedStat(std::string_view name) {
    return getSQLValue("value", "stats", "name=?", name);
  }
};

TEST_F(StoresTest, AModifierStaysApartFromTheValueAndSurvivesARelaunch) {
  run([] {
    setStat("str", 10);
    addStatMod("str", 1);
    addStatMod("str", 2);
    raiseStat("str");
  });
  killAndRelaunch();
  // The raw value is 10 raised by one, and the modifiers add 1 + 2, which makes 14.
  EXPECT_EQ(getStat("str"), 14);
  EXPECT_EQ(getRawStat("str"), 11);

  run(clearStatMods);
  EXPECT_EQ(getStat("str"), 11);
  // A second relaunch shows that the clearing itself was saved, not just applied in memory.
  killAndRelaunch();
  EXPECT_EQ(getStat("str"), 11);
}

TEST_F(StoresTest, AMissingStatReadsAsNothingAndTakesNoModifier) {
  addStatMod("quests", 3);
  EXPECT_EQ(getSQLCount("stats", "name='quests'"), 0);
  EXPECT_EQ(getStat("quests"), 0);
  EXPECT_EQ(getStatString("quests"), "");

  setStat("quests", 5);
  // The modifier of 3 given before the stat existed was dropped; had it been kept, this would read
  // 8.
  EXPECT_EQ(getStat("quests"), 5);
}

TEST_F(StoresTest, AStatKeepsTheKindAndSizeItWasWrittenWith) {
  setStatString("combat_store", "12");
  // Too large for 32 bits, so a narrowing anywhere on the way to the table or back would change
  // it.
  setStat("score", 5'000'000'000);
  loadStats();
  EXPECT_EQ(storedStat("combat_store"), Value("12"));
  EXPECT_EQ(getStat("combat_store"), 12);
  EXPECT_EQ(storedStat("score"), Value(5'000'000'000));
  EXPECT_EQ(getStat64("score"), 5'000'000'000);
}

TEST_F(StoresTest, TheLastOfSeveralSettingRowsCountsAndAWriteLeavesOne) {
  // A setting without a row reads as -1, whereas a missing stat reads as 0. Callers can thus tell
  // "not set" from "off".
  EXPECT_EQ(getSetting("sound"), -1);
  EXPECT_EQ(getSettingString("sound"), "");

  db().exec("INSERT INTO dng_settings VALUES ('sound', 5), ('sound', 0)");
  EXPECT_EQ(getSetting("sound"), 0);
  setSetting("sound", 1);
  EXPECT_EQ(getSetting("sound"), 1);
  EXPECT_EQ(getSQLCount("dng_settings", "name='sound'"), 1);
}

TEST_F(StoresTest, AMessageIsStoredWholeAndShownAtOnce) {
  // The quote, the semicolon and the dashes would break or cut short a statement into which the
  // text was pasted.
  run([] { status("It's a trap; --", Colour::Red); });
  const std::vector<StatusMessage> newest = newestStatusMessages(2);
  ASSERT_EQ(newest.size(), 2);
  EXPECT_EQ(newest[0].text, "It's a trap; --");
  EXPECT_EQ(newest[0].colour, Colour::Red);
  EXPECT_EQ(newest[1].text, "You have entered the village of Morath.");
  EXPECT_TRUE(showsText("It's a trap; --"));
}

TEST_F(StoresTest, TheResetEmptiesTheGameAndKeepsWhatOutlivesIt) {
  setSetting("sound", 0);
  db().exec("INSERT INTO qv2_mob_encounters VALUES ('rat')");
  clearDungeonDB();

  for (const char* table : {"stats", "skills", "area_data", "dng_fog", "status_messages"}) {
    EXPECT_EQ(getSQLCount(table), 0) << table;
  }
  // The table is empty by now, so this shows that no old value lingers in memory either.
  EXPECT_EQ(getStat("str"), 0);
  EXPECT_EQ(getSQLCount("character"), 1);
  EXPECT_EQ(readPlayerRow().cell, Pos{});
  // Slot 1 is back to item 1 and slots 3 to 11 are empty. There is no slot 2.
  EXPECT_EQ(getSQLValue("group_concat(slot || ':' || item_id)", "character_slots"),
            Value("1:1,3:0,4:0,5:0,6:0,7:0,8:0,9:0,10:0,11:0"));
  EXPECT_EQ(getSetting("sound"), 0);
  EXPECT_EQ(getSQLCount("qv2_mob_encounters"), 1);

  status("First");
  EXPECT_THAT(statusLog(), ElementsAre("First"));
  // Message ids start from 1 again after the reset.
  EXPECT_EQ(getSQLValue("id", "status_messages"), Value(1));
}

}  // namespace
}  // namespace hollowmere
