/*
 * Checks what a fixture does when the player steps onto it or rests on its cell: traps wound,
 * summon, teleport or drop him, while fountains and altars ask first and act once he agrees. Trap
 * tests mostly go through stepOnto(), which lays the trap beside him and taps the pad; shrine
 * tests lay theirs underfoot and rest. Scripted rolls are queued just before the action that draws
 * them, so the order of the numbers in a test is the order in which the code under test rolls.
 */
#include "explore/events/traps.h"

#include "combat/fight/gear.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "explore/explore_fixture.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/chests.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

class TrapTest : public ExploreTest {
 protected:
  void SetUp() override { startInArena(); }

  // Steps to the right onto a fresh trap.
  SpecialId stepOnto(Special trap, std::initializer_list<int> rolls = {}) {
    // Place, image, name and hidden flag are set here whatever the caller passed, so a test gives
    // only damage, triggers and type. near() counts from where the player stands now, so a second
    // call lays its trap one cell further right.
    trap.at = near(1, 0);
    trap.special = kPitImage;
    trap.name = "Pit";
    trap.hidden = true;
    const SpecialId id = placeFixture(trap);
    scriptRolls(rolls);
    tapPad(Direction::Right);
    settle();
    return id;
  }

  SpecialId placeShrine(int image) {
    return placeFixture(
        {.at = game.adventurer, .special = image, .trap_type = TrapType::FountainOrAltar});
  }
  void use(int image, std::initializer_list<int> rolls) {
    placeShrine(image);
    rest();
    scriptRolls(rolls);
    agree();
    settle();
  }
};

TEST_F(TrapTest, ADamageTrapStopsShortOfItsMaximumAndHaltsRegenerationNearby) {
  const int health = getStat("c_hp");
  const SpecialId pit =
      stepOnto({.min_damage = 1, .max_damage = 6, .trap_type = TrapType::Damage}, {100});
  // Even a roll of 100 on a range of 1 to 6 yields 5, so the upper bound is left out.
  EXPECT_EQ(statusLog().back(), "You have taken 5 damage from a Pit");
  EXPECT_FALSE(findSpecial(pit).value().hidden);
  EXPECT_EQ(game.map_view.special_images.size(), 1U);

  rest();
  // Neither the rest on the trap's cell nor these four steps restore health; the first rest four
  // cells away does.
  for (int step = 0; step < 4; ++step) tapPad(Direction::Up);
  EXPECT_EQ(getStat("c_hp"), health - 5);
  rest();
  EXPECT_GT(getStat("c_hp"), health - 5);
}

TEST_F(TrapTest, ADetectedTrapIsSpentWithoutHarm) {
  addSkill("detecttraps");
  const Special trap{
      .min_damage = 3, .max_damage = 3, .can_detect = true, .trap_type = TrapType::Damage};
  // A 6 detects and a 7 does not, which pins the edge of the chance for a newly learned skill. The
  // second trap does 3 damage on whatever roll, as its bounds are equal.
  const SpecialId detected = stepOnto(trap, {6});
  EXPECT_EQ(statusLog().back(), "You detect a Pit");
  EXPECT_EQ(findSpecial(detected).value().triggers, 0);
  stepOnto(trap, {7});
  EXPECT_EQ(statusLog().back(), "You have taken 3 damage from a Pit");
}

TEST_F(TrapTest, ADeadlyTrapIsNamedOnTheDeathScreen) {
  stepOnto({.min_damage = 999, .max_damage = 999, .trap_type = TrapType::Damage});
  EXPECT_TRUE(game.pc_is_dead);
  EXPECT_THAT(game.killed_by, testing::HasSubstr("Pit"));
}

TEST_F(TrapTest, SpikesRiseBehindThePlayerAndTurnToIceWithDepth) {
  // Power 5 still gives spikes1 and power 6 gives icespikes2, but SummonSpikesAndMob keeps to
  // spikes1 even at 15.
  const struct {
    TrapType type;
    int power;
    std::string_view monster;
  } traps[] = {{TrapType::SummonSpikes, 5, "spikes1"},
               {TrapType::SummonSpikes, 6, "icespikes2"},
               {TrapType::SummonSpikesAndMob, 15, "spikes1"}};
  for (const auto& trap : traps) {
    game.dng_power = trap.power;
    // With the step right that follows, each pass ends three rows lower in the same column, away
    // from the spikes raised before.
    setAdventurerXY(near(-1, 3));
    const Pos behind = game.adventurer;
    stepOnto({.trap_type = trap.type});
    EXPECT_EQ(combatant(getMobXY(behind)).monster_id, trap.monster);
  }
  // One monster from each of the first two traps and two from the third.
  EXPECT_EQ(game.lvl_mobs_index.size(), 4U);
}

TEST_F(TrapTest, SpikesNeverRiseUnderThePlayerNorOffTheMap) {
  run([] {
    // Nine triggers outlast the rests below, so an empty level cannot be put down to a spent trap.
    placeFixture({.at = game.adventurer,
                  .special = kPitImage,
                  .name = "Pit",
                  .triggers = 9,
                  .trap_type = TrapType::SummonSpikes});
  });
  setAdventurerXY(game.adventurer);  // As a charm does: the cell left is the one stood on.
  rest();
  killAndRelaunch();  // Which forgets the cell left.
  rest();
  settle();
  EXPECT_TRUE(game.lvl_mobs_index.empty());
}

TEST_F(TrapTest, ATeleportTrapMovesThePlayerAndKeepsItsOtherTriggers) {
  const SpecialId trap = stepOnto({.triggers = 3, .trap_type = TrapType::Teleport});
  EXPECT_NE(game.adventurer, findSpecial(trap).value().at);
  EXPECT_EQ(findSpecial(trap).value().triggers, 2);
}

TEST_F(TrapTest, AChuteDropsOneToThreeLevelsByDungeonPower) {
  const struct {
    AreaId from;
    // Falls of one, two and three levels.
    AreaId to;
  } falls[] = {{6, 7}, {9, 11}, {20, 23}};
  for (const auto& fall : falls) {
    enterArena({.depth = fall.from});
    stepOnto({.trap_type = TrapType::Chute});
    EXPECT_EQ(game.current_area, fall.to);
    EXPECT_FALSE(game.modal);
  }
}

TEST_F(TrapTest, LootLyingOnAChuteDoesNotLockUpTheNextFight) {
  // The chest is laid before the trap on the same cell, so a single step meets both the loot and
  // the chute.
  AddItemToChest(getDungeonChest(near(1, 0), {.block = Block::Free, .fill = false}),
                 itemInSlot(Slot::RightHand));
  stepOnto({.trap_type = TrapType::Chute});
  ASSERT_EQ(game.current_area, 2);
  enterArena({.depth = 2});
  placeMob("bigbad1", near(1, 0));
  setStat("c_hp", 10'000);
  tapPad(Direction::Right);
  settle();
  EXPECT_GT(game.combat, 0);
  EXPECT_FALSE(game.modal);
}

TEST_F(TrapTest, AFountainAsksUntilItIsDrunkAndGivesOneDrinkHoweverOftenItAsked) {
  placeShrine(kFountainImage);
  rest();
  answerAlert("NO");
  rest();
  rest();
  EXPECT_EQ(alertTitle(), "Flowing Fountain");
  tapPad(Direction::Up);
  // One 51 for each agree(): a second drink would log the same line again and be counted.
  scriptRolls({51, 51});
  agree();
  agree();
  EXPECT_EQ(timesLogged("You feel very refreshed."), 1);
  tapPad(Direction::Down);
  EXPECT_EQ(alertTitle(), "");
}

TEST_F(TrapTest, FountainsAndAltarsChangeTheBaseOfAStat) {
  const std::int64_t strength = getRawStat("str");
  addStatMod("str", 10);
  // The first roll picks the outcome. From the starting base, 8 adds 2, 9 then takes 1 and the
  // altar's 3 takes 5, which leaves the base 4 below where it began. The modifier of 10 never
  // shows in getRawStat().
  use(kFountainImage, {8, 1, 5});
  EXPECT_EQ(statusLog().back(), "The magical water has increased your Strength");
  EXPECT_EQ(getRawStat("str"), strength + 2);
  use(kFountainImage, {9, 1, 1});
  EXPECT_EQ(getRawStat("str"), strength + 1);
  use(kAltarImage, {3, 1, 5});
  EXPECT_EQ(getRawStat("str"), strength - 4);
}

TEST_F(TrapTest, FountainsGiveHealthSkillsAndBuffs) {
  const int health = getHP();
  use(kFountainImage, {14, 6});
  EXPECT_GT(getHP(), health);
  EXPECT_EQ(getStat("c_hp"), getHP());
  use(kFountainImage, {18});
  EXPECT_TRUE(hasSkill("haste"));
  use(kFountainImage, {50});
  EXPECT_TRUE(hasBuff("f_xp"));
}

TEST_F(TrapTest, AltarsEnchantGiveRingsAndOpenTheFloor) {
  use(kAltarImage, {7});
  EXPECT_EQ(itemEffects(getPrimaryWeapon()).back().type, EffectType::WeaponDamage);

  const std::size_t carried = bagItems().size();
  use(kAltarImage, {10});
  EXPECT_EQ(bagItems().size(), carried + 1);
  EXPECT_EQ(openAlert().value().message, statusLog().back());
  answerAlert("OK");

  // The fall comes last because it takes the player off the level.
  use(kAltarImage, {6});
  EXPECT_EQ(game.current_area, 2);
}

}  // namespace
}  // namespace hollowmere
