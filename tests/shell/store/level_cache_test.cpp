/*
 * Pins how monster records are built in memory from the database and what goes back to it. The
 * tests place mobs with spawnMob, build the records with getDngLevelMobs or getDngLevelCache, and
 * then read them by id. Only a rebuild applies level and difficulty, so the order of setStat,
 * spawn and rebuild decides the numbers expected.
 */
#include "shell/store/level_cache.h"

#include <array>

#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

class LevelCacheTest : public GameTest {
 protected:
  void SetUp() override {
    addContent(
        "INSERT INTO monsters (monster_id, level, hp, stamina, to_hit, armor, block, parry, dodge, "
        "resist, attack_delay, min_damage, max_damage) VALUES "
        "('small', 5, 9, 6, 10, 1, 2, 3, 4, 5, 10, 4, 8), "
        "('large', 45, 9, 6, 0, 0, 0, 0, 0, 0, 8, 4, 20)");
    startNewGame();
  }

  static std::array<int, 3> levelAndDamage(CombatantId id) {
    return {combatant(id).level, combatant(id).min_damage, combatant(id).max_damage};
  }
};

TEST_F(LevelCacheTest, MonstersGrowWithTheirLevelAndTheDifficulty) {
  const CombatantId small = spawnMob("small", {2, 2});
  const CombatantId large = spawnMob("large", {3, 2});
  getDngLevelMobs();
  // At level 5 the content's damage of 4 to 8 comes through unchanged, while at level 45 both
  // bounds gain 9, from 4 and 20 to 13 and 29.
  EXPECT_THAT(levelAndDamage(small), ElementsAre(5, 4, 8));
  EXPECT_THAT(levelAndDamage(large), ElementsAre(45, 13, 29));

  setStat("difficulty", 1);
  getDngLevelMobs();
  // Difficulty 1 adds 15 to both levels, 5 to 20 and 45 to 60. Damage does not grow by one shared
  // amount.
  EXPECT_THAT(levelAndDamage(small), ElementsAre(20, 21, 45));
  EXPECT_THAT(levelAndDamage(large), ElementsAre(60, 34, 66));
  const CombatRecord& mob = combatant(small);
  EXPECT_THAT((std::array{mob.to_hit, mob.spell_to_hit, mob.armor, mob.block, mob.parry, mob.dodge,
                          mob.resist}),
              ElementsAre(30, 30, 6, 22, 18, 19, 19));
}

TEST_F(LevelCacheTest, ASummonedMonsterIsUnscaledUntilTheNextRebuild) {
  setStat("difficulty", 2);
  const CombatantId summoned = spawnMob("large", {2, 2});
  addToDngLevelMobs(summoned);
  EXPECT_THAT(game.lvl_mobs_index, ElementsAre(summoned));
  // The level and damage are still those of the content row although the difficulty is already 2.
  // The rebuild below lifts the level from 45 to 80.
  EXPECT_THAT(levelAndDamage(summoned), ElementsAre(45, 4, 20));
  EXPECT_EQ(combatant(summoned).c_stamina, 6);
  getDngLevelMobs();
  EXPECT_EQ(combatant(summoned).level, 80);
}

TEST_F(LevelCacheTest, AnAreaHoldsOnlyTheLivingKnownMobsInsideIt) {
  const CombatantId corner = spawnMob("small", {9, 8});
  spawnMob("small", {12, 9});
  setPlacedMobHealth(spawnMob("small", {9, 9}), 0);
  // The row stays inside the area and alive, but no monster has this id, so the cache must pass
  // over it.
  db().exec("UPDATE dng_mobs SET monster_id='extinct' WHERE id=?", spawnMob("small", {10, 8}));
  const CombatantId pet = spawnMob("small", {1, 1});
  movePlacedMob(pet, 4, {1, 1});
  setStat("pet_id", pet);
  getDngLevelCache();

  // Both corners belong to the area. The pet at {1, 1} lies outside it and is listed all the same,
  // unless the third argument is false.
  EXPECT_THAT(getMobsInArea({9, 8}, {10, 9}), ElementsAre(corner, pet));
  EXPECT_THAT(getMobsInArea({9, 8}, {10, 9}, false), ElementsAre(corner));
}

TEST_F(LevelCacheTest, OnlyCellAndHealthAreWrittenBack) {
  const CombatantId id = spawnMob("small", {2, 2});
  getDngLevelMobs();
  CombatRecord& mob = *findCombatant(id);
  mob.pos = {3, 4};
  mob.chp = 2;
  mob.c_stamina = 0;
  SaveLevelCache();
  getDngLevelMobs();
  EXPECT_EQ(combatant(id).pos, (Pos{3, 4}));
  EXPECT_EQ(combatant(id).chp, 2);
  // The 0 set above is lost: the rebuild takes stamina from the monster's content row again.
  EXPECT_EQ(combatant(id).c_stamina, 6);
}

}  // namespace
}  // namespace hollowmere
