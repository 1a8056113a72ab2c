/*
 * Fills small levels with monsters under scripted rolls and checks which kinds appear, where they
 * stand and how strong they are. SetUp swaps the monster table for a few known kinds and draws a
 * room with a corridor, so that a roll can be traced to one monster. populate sets the power,
 * spots and rolls, runs getDungeonMobs and returns the kinds in the order of placement. The bands
 * from getMobRange decide which levels a draw may take.
 */
#include "world/spawning.h"

#include "shell/store/level_cache.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "support/map_picture.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pos kInRoom{3, 3};
constexpr Pos kInCorridor{7, 3};
constexpr int kNoTheme = 100;
constexpr int kNoPack = 100;

class SpawningTest : public GameTest {
 protected:
  void SetUp() override {
    // The same hp of 10 and stamina of 4 go to all kinds. The pet and the hero share level 7 with
    // the bear, so a draw that let them in would change the expected names.
    addContent(
        "DELETE FROM monsters;"
        "INSERT INTO monsters (monster_id, level, mob_group, leader, mob_type, named, hp, stamina) "
        "SELECT *, 10, 4 FROM (VALUES"
        "  ('pet', 7, 'nospawn', 0, 'nospawn', ''), ('hero', 7, 'named', 0, '', 'Grum'),"
        "  ('rat', 4, 'rats', 0, '', ''), ('orc whelp', 2, 'orcs', 0, '', ''),"
        "  ('bear', 7, 'bears', 0, '', ''), ('orc', 8, 'orcs', 0, '', ''),"
        "  ('orc chief', 9, 'orcs', 1, '', ''), ('dragon', 26, 'dragons', 0, '', ''),"
        "  ('bigbad1', 26, 'nospawn', 0, 'nospawn', ''))");
    startNewGame();
    blankMap(15);
    // The room covers {2, 2} to {4, 4} and the corridor runs from {5, 3} to {9, 3}, with solid
    // cells along both sides.
    paintMap({2, 2}, {"ooo", "ooo.....", "ooo"});
  }

  // Populates a level of its own and gives the kinds of its monsters.
  static std::vector<std::string> populate(int power, std::vector<Pos> spots,
                                           std::deque<int> rolls) {
    // A new area number gives each call a level without monsters, so the list below holds only
    // what this call has placed.
    ++game.current_area;
    game.dng_power = power;
    game.walk.dng_mobs = std::move(spots);
    game.random.scripted = std::move(rolls);
    getDungeonMobs();
    EXPECT_THAT(game.random.scripted, IsEmpty());
    std::vector<std::string> kinds;
    for (const PlacedMob& mob : placedMobsIn(game.current_area)) kinds.push_back(mob.monster_id);
    return kinds;
  }
};

// The band stops rising at {20, 26}, which power 60 reaches at difficulty 0 and power 40 at
// difficulty 1.
TEST_F(SpawningTest, TheBandRisesWithPowerAndDifficulty) {
  const struct {
    int power;
    int difficulty;
    LevelBand band;
  } cases[] = {{0, 0, {0, 0}},    {15, 0, {8, 11}}, {49, 0, {20, 25}},
               {60, 0, {20, 26}}, {-1, 0, {1, 1}},  {0, 1, {3, 4}},
               {3, 2, {4, 7}},    {6, 1, {6, 10}},  {40, 1, {20, 26}}};
  for (const auto& level : cases) {
    setStat("difficulty", level.difficulty);
    EXPECT_EQ(getMobRange(level.power), level.band) << level.power;
  }
}

TEST_F(SpawningTest, ADrawTakesTheBandOrElseAWeakerMonster) {
  // The first roll is for a theme and is taken once. Each spot then takes a pack roll and a draw,
  // so 1 gives the bear and 2 the orc.
  EXPECT_THAT(populate(10, {kInRoom, kInCorridor}, {kNoTheme, kNoPack, 1, kNoPack, 2}),
              ElementsAre("bear", "orc"));
  // No kind fits the band at power 7, so the draw is among the weaker ones, the rat and the orc
  // whelp. At power 0 the band is {0, 0}, nothing is that weak, and no draw is rolled.
  EXPECT_THAT(populate(7, {kInRoom}, {kNoTheme, kNoPack, 2}), ElementsAre("orc whelp"));
  EXPECT_THAT(populate(0, {kInRoom}, {kNoTheme, kNoPack}), IsEmpty());
}

TEST_F(SpawningTest, APackIsOfOneGroupAndStandsOnFreeDiagonals) {
  game.adventurer = {2, 12};
  // A trio. The second escort has one cell left, since the orc has taken the other.
  EXPECT_THAT(populate(10, {kInRoom}, {kNoTheme, 10, 1, 9, 2, 1, 1, 1}),
              ElementsAre("orc", "orc whelp", "orc whelp"));
  // {4, 2} is diagonal to the orc at {3, 3}. The next escort starts from there: {3, 1} and {5, 1}
  // are solid and {3, 3} is taken, which leaves {5, 3}.
  EXPECT_EQ(placedMobsIn(game.current_area).at(1).at, (Pos{4, 2}));
  EXPECT_EQ(placedMobsIn(game.current_area).at(2).at, (Pos{5, 3}));
  // No bear is weak enough for an escort, so any monster of the escorts' band will do.
  EXPECT_THAT(populate(10, {kInRoom}, {kNoTheme, 10, 1, 8, 1, 1}), ElementsAre("bear", "rat"));
  // At power 10 a roll of 10 still brings a pack and 11 does not. In a corridor the roll is taken
  // as well, but even a 1 gives a single monster.
  EXPECT_THAT(populate(10, {kInRoom}, {kNoTheme, 11, 1}), ElementsAre("bear"));
  EXPECT_THAT(populate(10, {kInCorridor}, {kNoTheme, 1, 1}), ElementsAre("bear"));
}

TEST_F(SpawningTest, AThemedGroupEndsInItsLeaderInTheLastRoom) {
  // The only room is the fourth spot, so the orcs fill the second and third, their chief takes the
  // fourth, and the fifth is an ordinary draw again.
  const std::vector<Pos> spots{kInCorridor, kInCorridor, kInCorridor, kInRoom, kInCorridor};
  EXPECT_THAT(populate(10, spots, {6, 2, 1, kNoPack, 1, kNoPack, 1, kNoPack, 1, 1, kNoPack, 1}),
              ElementsAre("bear", "orc", "orc", "orc chief", "bear"));
  EXPECT_EQ(getSetting("leader"), placedMobsIn(game.current_area).at(3).id);
  EXPECT_THAT(populate(10, {kInRoom}, {7, kNoPack, 1}), ElementsAre("bear"));
}

TEST_F(SpawningTest, TheFinalBossComesOnceAtFullPower) {
  setStat("bigbad", -1);
  // In each spot 36 is too high for a pack. The 2 misses the boss and the first 3 brings him; the
  // second 3 no longer does, because he has been placed, and an ordinary draw follows.
  EXPECT_THAT(populate(50, {kInRoom, kInRoom, kInRoom}, {kNoTheme, 36, 2, 1, 36, 3, 36, 3, 1}),
              ElementsAre("dragon", "bigbad1", "dragon"));
  EXPECT_EQ(getStat("bigbad"), placedMobsIn(game.current_area).at(1).id);
}

TEST_F(SpawningTest, DifficultyRaisesAPlacedMob) {
  setStat("difficulty", 2);
  const PlacedMob rat = findPlacedMob(spawnMob("rat", kInRoom)).value();
  // The rat starts from 10 hp, 4 stamina and level 4, and difficulty 2 makes that 330, 20 and 39.
  EXPECT_EQ(std::pair(rat.chp, rat.c_stamina), std::pair(330, 20));
  EXPECT_EQ(getMobLevel(rat.id), 39);
  EXPECT_EQ(spawnMob("unicorn", kInRoom), 0);
}

TEST_F(SpawningTest, ACellHoldsThePlayerOrElseItsLastLivingMob) {
  spawnMob("rat", game.adventurer);
  spawnMob("rat", kInRoom);
  const CombatantId second = spawnMob("rat", kInRoom);
  setPlacedMobHealth(spawnMob("rat", kInRoom), 0);
  getDngLevelMobs();
  EXPECT_EQ(getMobXY(game.adventurer), kPlayer);
  // The third rat was placed last but has no health left, so the second one answers for the cell.
  EXPECT_EQ(getMobXY(kInRoom), second);
  EXPECT_EQ(getMobXY(kInCorridor), kNobody);
}

}  // namespace
}  // namespace hollowmere
