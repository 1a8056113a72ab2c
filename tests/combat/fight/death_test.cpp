/*
 * Checks what a death sets off: the reward and the corpse, the victory, the score entry and the
 * name on the epitaph. The tests reach death through `damageMob` and `damagePC`, through a full
 * turn of blows, or through `RoundCheck` for poison. A recurring rule is that a death counts once,
 * even if more damage follows in the same turn.
 */
#include "combat/fight/death.h"

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/fight/upkeep.h"
#include "combat/fight/vitals.h"
#include "combat/magic/pets.h"
#include "shell/store/stats.h"
#include "support/fight_test.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

using DeathTest = FightTest;

// The second lethal blow falls on a monster that is already dead, so a repeated payment would show
// in kills, xp and score alike. The corpse must leave its cell free to walk on.
TEST_F(DeathTest, AMonsterPaysOnceAndLeavesItsCorpse) {
  setStat("level", 10);
  const CombatantId mob = foe("level = 10, xp_bonus = 50, mob_type = 'beast'");
  const std::string kind = getMonsterID(mob);
  game.pc_last_target = mob;
  damageMob(kFullHealth, mob);
  damageMob(kFullHealth, mob);
  EXPECT_EQ(getStat("kills"), 1);
  EXPECT_EQ(getStat("xp"), 150);
  EXPECT_EQ(getStat("score"), 625);
  EXPECT_EQ(game.pc_last_target, 0);
  EXPECT_TRUE(hasEncounteredMob(kind));
  EXPECT_FALSE(findPlacedMob(mob));
  ASSERT_EQ(specialsAt(kBeside).size(), 1U);
  EXPECT_EQ(specialsAt(kBeside)[0].special, kBeastCorpseImage);
  EXPECT_EQ(specialsAt(kBeside)[0].block, Block::Free);

  const Pos elsewhere = kBeside + Pos{1, 0};
  damageMob(kFullHealth, foe("mob_effect = 'NOCORPSE'", elsewhere));
  EXPECT_TRUE(specialsAt(elsewhere).empty());
}

// The flurry passes over the boss's cell again after the first blow has killed it, and a second
// win would raise the difficulty to 2. The input stays locked under the victory screen, so this
// test settles the timers itself.
TEST_F(DeathTest, ASweepOverTheFallenBossWinsOnceAndTheVictoryScreenKeepsTheInput) {
  const CombatantId boss = foe("hp = 1");
  foe("", kArenaCentre + Pos{-1, 0});
  setStat("bigbad", boss);
  const SkillId sweep = skill("FLURRY,AUTOHIT");
  run([&] { meleeCombat(boss, Direction::Right, sweep); });
  ASSERT_TRUE(settle());
  EXPECT_EQ(getStat("difficulty"), 1);
  EXPECT_EQ(getStat("kills"), 1);
  EXPECT_EQ(game.combat, 0);
  EXPECT_TRUE(game.modal);
}

// The killer has several blows that cannot miss, but the first one ends the fight, so one hit and
// one score are recorded. The epitaph goes by `game.combat_mob_id`, the bystander, and not by
// whoever struck.
TEST_F(DeathTest, ThePlayerDiesOnceAndTheFightStops) {
  game.combat_mob_id = foe("name = 'bystander'", kArenaCentre + Pos{5, 5});
  const CombatantId killer = foe();
  teach(std::string(getMonsterID(killer)), skill("FLURRY,QUADRUPLE,AUTOHIT"), "", 100);
  setStat("c_hp", 1);
  run([] { skip_pc_turn(); });
  ASSERT_TRUE(settle());
  EXPECT_EQ(timesLogged("Goblin hits"), 1);
  EXPECT_EQ(getSQLCount("dng_scores"), 1);
  EXPECT_EQ(game.killed_by, "a bystander");
  EXPECT_TRUE(game.modal);
}

// Once the monster in `game.combat_mob_id` is dead, the name comes from another one that is still
// fighting.
TEST_F(DeathTest, TheEpitaphNamesAMonsterEvenWhenTheChosenTargetFellFirst) {
  game.combat_mob_id = foe("name = 'rat'");
  foe();
  damageMob(kFullHealth, game.combat_mob_id);
  damagePC(10 * kFullHealth);
  EXPECT_EQ(game.killed_by, "a goblin");
}

// The pet dies by the same function as a monster, but must not count as a kill.
TEST_F(DeathTest, ThePetLeavesNothingBehind) {
  const CombatantId pet = givePet();
  foe();
  damageMob(kFullHealth, pet);
  EXPECT_EQ(statusLog().back(), "The hound has died.");
  EXPECT_FALSE(hasPet() || isMobInCombat(pet) || findPlacedMob(pet));
  EXPECT_EQ(getStat("kills"), 0);
}

TEST_F(DeathTest, TheEpitaphNamesAPoisonThatKillsOutsideAFight) {
  // The monster is only placed and never joins a fight, so its name must give way to that of the
  // poison.
  game.combat_mob_id = placeMob(monsterKind(), kBeside);
  buff(kPlayer, "DOT-5000-5000", 0, "name = 'Venom'");
  RoundCheck();
  EXPECT_EQ(game.killed_by, "Venom");
}

TEST_F(DeathTest, TheEpitaphBlamesNoTrapFromBeforeTheFight) {
  // A cause of damage left over from before the fight must not win over the monster.
  game.noncombat_damage = "pit";
  foe();
  damagePC(10 * kFullHealth);
  EXPECT_EQ(game.killed_by, "a goblin");
}

// The order matters: the player dies first, so the boss's death afterwards brings neither a kill
// nor a victory.
TEST_F(DeathTest, TheDeadWinNothing) {
  const CombatantId boss = foe();
  setStat("bigbad", boss);
  damagePC(10 * kFullHealth);
  damageMob(kFullHealth, boss);
  EXPECT_EQ(getStat("kills"), 0);
  EXPECT_EQ(getStat("winning"), 0);
}

// A fight begun now would run underneath the victory screen, so `inCombatCheck` has to refuse and
// leave the clock at 0.
TEST_F(DeathTest, NobodyStartsAFightUnderTheVictoryScreen) {
  const CombatantId mob = placeMob(monsterKind(), kBeside);
  setStat("winning", 1);
  EXPECT_FALSE(inCombatCheck(mob));
  EXPECT_EQ(game.combat, 0);
}

}  // namespace
}  // namespace hollowmere
