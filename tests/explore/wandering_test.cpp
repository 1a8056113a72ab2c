/*
 * Checks how monsters move between the player's turns, when they notice him, and what happens when
 * a step brings one next to him or onto his trap. Movement tests call getMobMovement() once per
 * round, or moveMob() for a chosen step, and read positions from the roster. Noticing tests search
 * for the exact roll at which CheckNearbyMobs() changes its answer. The relaunch tests also
 * compare the roster with the stored rows, as the two can differ until a launch reconciles them.
 */
#include "explore/wandering.h"

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "explore/explore_fixture.h"
#include "items/equipment.h"
#include "items/loot/armor.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

class WanderingTest : public ExploreTest {
 protected:
  void SetUp() override {
    startInArena();
    // Held at 13 in every test here, including those that expect exact noticing rolls.
    setStat("dex", 13);
  }

  // The lowest roll on which a monster notices the player; 101 when it never does.
  int noticingRoll(std::string_view monster, Pos cell, int modifier = 0) {
    // Tries one scripted roll at a time from 1 upwards, so a result of 57 means that 56 went
    // unnoticed and 57 did not. The fight is ended and the monster deleted afterwards; otherwise
    // it could be the one that notices in the next call.
    const CombatantId mob = placeMob(monster, cell);
    int roll = 1;
    for (; roll <= 100; ++roll) {
      game.random.scripted = {roll};
      if (CheckNearbyMobs(modifier)) break;
    }
    game.random.scripted.clear();
    if (game.combat > 0) endCombat();
    deletePlacedMob(mob);
    return roll;
  }

  // As a charm leaves it, though its row has not yet followed it to the player's cell.
  static void makePet(CombatantId mob) {
    setStat("pet_id", mob);
    setStat("pet_power", 75);
    setStatString("pet_icon", monsterOf(mob).file + ".png");
    setStatString("pet_name", "charmed imp");
    // Setting the player's position to the same cell comes last, so that this move is made with
    // pet_id already naming the monster.
    setAdventurerXY(game.adventurer);
  }
};

TEST_F(WanderingTest, AMonsterStepsDiagonallyOneRoundInFour) {
  const CombatantId mob = placeMob("t_walker", {3, 3});
  // The rolls split as 2, then 1 1 2, then 1 2 2. A round that opens with 2 stays put; a 1 moves,
  // and then 1 adds and 2 subtracts one in x and then in y. So (3, 3) becomes (4, 2), and the last
  // round aims at (3, 1), where the wall goes up.
  scriptRolls({2, 1, 1, 2, 1, 2, 2});
  getMobMovement();
  EXPECT_EQ(combatant(mob).pos, (Pos{3, 3}));
  getMobMovement();
  EXPECT_EQ(combatant(mob).pos, (Pos{4, 2}));
  setCell({3, 1}, "W-1");
  getMobMovement();
  EXPECT_EQ(combatant(mob).pos, (Pos{4, 2}));
}

TEST_F(WanderingTest, AStillMonsterMovesOnlyToLeaveAWallAndARootedOneNever) {
  const CombatantId still = placeMob("t_post", {1, 1});
  const CombatantId rooted = placeMob("t_sentry", {5, 5});
  setCell({1, 1}, "W-1");
  setCell({5, 5}, "W-1");
  // Fifty unscripted rounds give the still monster time to leave its wall, and then show that it
  // does not wander on from there.
  for (int round = 0; round < 50; ++round) getMobMovement();
  EXPECT_EQ(combatant(still).pos, (Pos{2, 2}));
  EXPECT_EQ(combatant(rooted).pos, (Pos{5, 5}));
}

TEST_F(WanderingTest, NoMonsterStepsOntoThePlayersCell) {
  const CombatantId walker = placeMob("t_walker", near(-1, -1));
  // Its only way out of the wall is the player's cell.
  const CombatantId stuck = placeMob("t_post", near(1, 1));
  for (const Pos wall : {near(1, 1), near(2, 2), near(2, 0), near(0, 2)}) setCell(wall, "W-1");
  // A move of +1, +1, which would take the walker from near(-1, -1) onto the player.
  scriptRolls({1, 1, 1});
  getMobMovement();
  EXPECT_EQ(combatant(walker).pos, near(-1, -1));
  EXPECT_EQ(combatant(stuck).pos, near(1, 1));
}

// The pet is drawn on its master's cell, and every blow at him may find it there.
TEST_F(WanderingTest, ThePetKeepsToThePlayersCellThroughRests) {
  const CombatantId imp = placeMob("imp", near(0, -3));
  makePet(imp);
  for (int round = 0; round < 40; ++round) rest();
  settle();
  ASSERT_EQ(game.combat, 0);
  EXPECT_EQ(combatant(imp).pos, game.adventurer);
}

TEST_F(WanderingTest, AMonsterThatARelaunchFindsOnThePlayersCellStepsAside) {
  // Even t_sentry, which never moves in getMobMovement(), has to give way here.
  const CombatantId mob = placeMob("t_sentry", near(3, 0));
  // Its row, which its steps away from the cell never reached, and the player's, which follows
  // every step, have both come there.
  run([&] { movePlacedMob(mob, game.current_area, game.adventurer); });
  killAndRelaunch();
  EXPECT_NE(combatant(mob).pos, game.adventurer);
  EXPECT_LE(getDistance(combatant(mob).pos), 2);
  // The row must follow as well, or the next relaunch would put the two together again.
  EXPECT_EQ(findPlacedMob(mob)->at, combatant(mob).pos);
}

TEST_F(WanderingTest, ARelaunchBringsBackAPetWhoseRowStandsApart) {
  const CombatantId imp = placeMob("imp", near(3, 0));
  run([&] { makePet(imp); });
  killAndRelaunch();
  EXPECT_EQ(combatant(imp).pos, game.adventurer);
  EXPECT_EQ(findPlacedMob(imp)->at, game.adventurer);
}

TEST_F(WanderingTest, NoticingDependsOnDistanceSpeedAndSight) {
  EXPECT_EQ(noticingRoll("t_walker", near(5, 0)), 101);
  // The threshold falls quickly as the walker nears: never at 5 cells, from 57 at 4, from 14 at 3
  // and on any roll at 2. At 2 cells t_post still never notices.
  EXPECT_EQ(noticingRoll("t_walker", near(4, 0)), 57);
  EXPECT_EQ(noticingRoll("t_walker", near(3, 0)), 14);
  EXPECT_EQ(noticingRoll("t_walker", near(2, 0)), 1);
  EXPECT_EQ(noticingRoll("t_post", near(2, 0)), 101);
  EXPECT_EQ(noticingRoll("t_post", near(1, 0)), 1);

  setCell(near(1, 0), "W-1");
  EXPECT_EQ(noticingRoll("t_walker", near(2, 0)), 101);
  // The cell just below the player: the array counts from 0, so the plain y is one row further
  // down.
  game.DungeonFog[kArenaCentre.x - 1][kArenaCentre.y] = false;
  EXPECT_EQ(noticingRoll("t_walker", near(0, 1)), 101);
}

TEST_F(WanderingTest, StealthAndFeignedDeathHideThePlayer) {
  setBuff("t_stealth", 50);
  // Stealth lifts the thresholds from 57, 14 and 1 to 101, 70 and 60.
  EXPECT_EQ(noticingRoll("t_walker", near(4, 0)), 101);
  EXPECT_EQ(noticingRoll("t_walker", near(3, 0)), 70);
  EXPECT_EQ(noticingRoll("t_walker", near(2, 0)), 60);
  // A modifier of 100 lifts 60 only to 95, so rolls from 95 up still notice.
  EXPECT_EQ(noticingRoll("t_walker", near(2, 0), 100), 95);
  AddItemToSlot(Slot::Chest, getArmor(1, ArmorClass::Plate));
  EXPECT_EQ(noticingRoll("t_walker", near(2, 0)), 5);
  setBuff("t_feign", 50);
  // Feigned death leaves only a roll of 100, even for a neighbour and with the plate still worn.
  EXPECT_EQ(noticingRoll("t_walker", near(1, 0)), 100);
}

TEST_F(WanderingTest, AStepNextToAGuardingPlayerDrawsTheCounterStrike) {
  setBuff("t_guard", 50);
  const CombatantId pet = placeMob("t_sentry", near(-2, 0));
  setStat("pet_id", pet);
  moveMob(pet, near(-1, 0));
  EXPECT_FALSE(game.modal) << "the pet is never struck";
  // The first sentry stops being a pet but takes no further step, so the counter-strike below can
  // only answer the second one.
  setStat("pet_id", 0);

  const CombatantId mob = placeMob("t_sentry", near(3, 0));
  moveMob(mob, near(2, 0));
  EXPECT_FALSE(game.modal);
  moveMob(mob, near(1, 0));
  EXPECT_TRUE(game.modal);
  settle();
  EXPECT_TRUE(isMobInCombat(mob));
  EXPECT_FALSE(game.modal);
}

TEST_F(WanderingTest, ThePlayersTrapSpringsOnMonstersOnly) {
  setStatString("pc_trap", "t_snare");
  const SpecialId trap = placeFixture({.at = game.adventurer,
                                       .special = kBearTrapImage,
                                       .min_damage = 4,
                                       .max_damage = 9,
                                       .trap_type = TrapType::PlayerTrap});
  rest();
  // The player rests on his own trap and its one trigger is still there.
  EXPECT_EQ(findSpecial(trap).value().triggers, 1);

  tapPad(Direction::Up);
  // The player is now one cell above the trap, so this is the cell just below it.
  const CombatantId mob = placeMob("t_sentry", near(0, 2));
  scriptRolls({100});
  moveMob(mob, kArenaCentre);
  // A roll of 100 gives the full 9 here, unlike a Damage trap, which stops short of its maximum.
  EXPECT_EQ(combatant(mob).hp - combatant(mob).chp, 9);
  EXPECT_TRUE(hasBuff("t_snare", mob));
  EXPECT_EQ(findSpecial(trap).value().triggers, 0);
}

}  // namespace
}  // namespace hollowmere
