/*
 * Checks whether an attack lands: armour by damage type, how conditions bend the d20, which
 * defence answers and when it is ready again, and what decoys, counters and ripostes do. The
 * earlier tests ask didHit and attackRoll directly, the later ones go through damageOf and read
 * the effects. A defence that is used starts to cool down, so within a test the order of the
 * attacks matters, and game.combat is moved on to make defences ready.
 */
#include "combat/attack/to_hit.h"

#include "combat/fight/combatants.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "support/fight_test.h"

namespace hollowmere {
namespace {

using ToHitTest = FightTest;

// The fire row gives the bare minimum of 5. Full armour adds 9 for 14, and against magic and cold
// it counts half, rounded down: 5 + 4 = 9. Testing the roll below as well fixes the exact limit.
TEST_F(ToHitTest, ArmourCountsByDamageType) {
  const CombatantId mob = foe("armor = 9");
  const std::pair<std::string, int> lowestHits[] = {
      {"", 14}, {"POISON", 14}, {"MAGIC", 9}, {"COLD", 9}, {"FIRE", 5}};
  for (const auto& [type, roll] : lowestHits) {
    const Strike strike{kPlayer, mob, skill("", "damage_type = '" + type + "'")};
    EXPECT_TRUE(didHit(strike, roll).hit) << type;
    EXPECT_FALSE(didHit(strike, roll - 1).hit) << type;
  }
}

// The dodge of 99 is ready and still does not stop a 20, and a bonus of 50 does not save a 1.
TEST_F(ToHitTest, TwentyPassesAnyArmourUndefendedAndOneAlwaysMisses) {
  const CombatantId mob = foe("armor = 30, dodge = 99, dodge_delay = 10, to_hit = 50");
  EXPECT_TRUE(didHit({kPlayer, mob, ""}, 20).hit);
  EXPECT_FALSE(didHit({mob, kPlayer, ""}, 1).hit);
}

// A daze halves the roll, rounding up, so 13 becomes 7, but a 20 drops just to 19. PERFECT adds 2,
// so 18 becomes 20, yet a 1 stays a 1. A feint turns even a 20 into a 2.
TEST_F(ToHitTest, DazesPerfectStrikesAndFeintsBendTheRoll) {
  const CombatantId dazed = foe();
  buff(dazed, "DAZE");
  const struct {
    CombatantId attacker;
    const char* effect;
    int natural;
    int roll;
  } cases[] = {
      {dazed, "", 2, 1},          {dazed, "", 13, 7},           {dazed, "", 20, 19},
      {kPlayer, "PERFECT", 1, 1}, {kPlayer, "PERFECT", 17, 19}, {kPlayer, "PERFECT", 18, 20},
      {kPlayer, "FEINT", 20, 2}};
  for (const auto& row : cases) {
    nextRolls({row.natural});
    EXPECT_EQ(attackRoll({row.attacker, kPlayer, skill(row.effect)}), row.roll) << row.natural;
  }
}

TEST_F(ToHitTest, TheBestReadyDefenceThatTheAttackAllowsIsUsedAndThenCoolsDown) {
  const CombatantId mob =
      foe("block = 30, parry = 50, dodge = 20, resist = 40, block_delay = 5, parry_delay = 6, "
          "dodge_delay = 7, resist_delay = 8");
  const Strike swing{kPlayer, mob, ""};
  // The spell leaves resist and dodge: NOBLOCK bars the block, and the parry of 50, though the
  // highest, is not used against magic.
  const Strike spell{kPlayer, mob, skill("NOBLOCK", "skill_type = 'magic'")};
  EXPECT_EQ(didHit(spell, 10).stoppedBy, Defense::Resist);
  EXPECT_EQ(didHit(spell, 10).stoppedBy, Defense::Dodge);
  EXPECT_TRUE(didHit(spell, 10).hit);
  EXPECT_EQ(didHit(swing, 10).stoppedBy, Defense::Parry);
  EXPECT_EQ(didHit(swing, 10).stoppedBy, Defense::Block);
  // Parry and block have just been used, and the dodge is still cooling down from the second
  // spell.
  EXPECT_TRUE(didHit(swing, 10).hit);
  // ALWAYS_DODGE brings a dodge into play although the monster's own is not ready.
  EXPECT_EQ(didHit({kPlayer, mob, skill("ALWAYS_DODGE")}, 10).defense.plus, 17);

  // After 5 ticks the block is ready again, while the parry needs 6.
  game.combat += 5;
  EXPECT_EQ(didHit(swing, 10).stoppedBy, Defense::Block);
  game.combat += 10;
  // By now all four have cooled down, so it is the knockdown that keeps the monster from
  // defending.
  buff(mob, "KNOCKDOWN");
  EXPECT_TRUE(didHit(swing, 10).hit);
}

TEST_F(ToHitTest, SkillsBuffsAndTrainingChangeTheBonuses) {
  const CombatantId mob = foe("dodge = 7, dodge_delay = 1, to_hit = 2");
  const auto outcome = [](const Strike& strike) {
    // The defences here have a delay of 1, so one tick makes them ready for the next strike.
    ++game.combat;
    return didHit(strike, 10);
  };
  // With both tokens the increase decides: 7 and half of it give 11, rounded up. MINUSDODGE alone
  // leaves 3.
  EXPECT_EQ(outcome({kPlayer, mob, skill("PLUSDODGE-50,MINUSDODGE-50")}).defense.plus, 11);
  EXPECT_EQ(outcome({kPlayer, mob, skill("MINUSDODGE-50")}).defense.plus, 3);

  player().block = 10;
  player().block_delay = 1;
  // Without the skill a block of 10 is worth 4. With it the whole 10 counts, and the buffs below
  // make it 10 + 3 - 1 = 12.
  EXPECT_EQ(outcome({mob, kPlayer, ""}).defense.plus, 4);
  addSkill("block");
  buff(kPlayer, "DEFENSEBUFF-3,DEFENSE_DEBUFF-1");
  buff(mob, "ACCURACYBUFF-4,ACCURACY_DEBUFF-1,COMBO", 20);
  const HitOutcome trained = outcome({mob, kPlayer, skill("ACCURACY-300,INACCURATE-100")});
  EXPECT_EQ(trained.defense.plus, 12);
  // The sum is 2 of its own, 4 - 1 from the buffs, 20 from the combo and 300 - 100 from the skill.
  EXPECT_EQ(trained.attack.plus, 225);
}

// The defender's 13 + 10 would be 23, and half of that comes to 12 here. An attack that equals the
// defence hits, so 12 lands and 11 does not.
TEST_F(ToHitTest, ADazedDefenderCountsHalf) {
  const CombatantId mob = foe("dodge = 10, dodge_delay = 1");
  buff(mob, "DAZE");
  for (const int roll : {11, 12}) {
    ++game.combat;
    nextRolls({13});
    EXPECT_EQ(didHit({kPlayer, mob, ""}, roll).hit, roll == 12);
  }
}

TEST_F(ToHitTest, AFeintSpendsTheDefenceAndKeepsTheStreakThatAMissEnds) {
  // A parry of -50 cannot stop anything, but it still shows whether the defence was spent. The
  // armour of 20 makes the plain attack miss.
  const CombatantId mob = foe("armor = 20, parry = -50, parry_delay = 9");
  const SkillId streak = buff(kPlayer, "ROLLING_DAMAGE", 2);
  EXPECT_EQ(damageOf(kPlayer, mob, skill("FEINT")), 0);
  EXPECT_FALSE(combatantRow(mob)->isReady(Defense::Parry));
  EXPECT_TRUE(hasBuff(streak));
  EXPECT_EQ(damageOf(kPlayer, mob), 0);
  EXPECT_FALSE(hasBuff(streak));
}

// A roll of up to 50 finds the player and a higher one finds a decoy. In the first attack both
// decoys roll 50, so the blow lands; the next two attacks spend one charge each.
TEST_F(ToHitTest, DecoysTakeHalfTheHitsUntilTheirChargesAreSpent) {
  const CombatantId mob = foe();
  buff(kPlayer, "SHADOW", 1);
  buff(kPlayer, "MIRROR_IMAGE", 1);
  EXPECT_EQ(damageOf(mob, kPlayer, "", {10, 50, 50}), 10);
  EXPECT_EQ(damageOf(mob, kPlayer, "", {10, 51}), 0);
  EXPECT_EQ(damageOf(mob, kPlayer, "", {10, 51}), 0);
  EXPECT_EQ(timesLogged("Your shadow helps defend you."), 1);
  EXPECT_EQ(timesLogged("The goblin hits your mirror image."), 1);
  EXPECT_TRUE(buffsOf(kPlayer).empty());
}

TEST_F(ToHitTest, TheLogShowsBothDice) {
  const CombatantId mob = foe("to_hit = -1");
  player().to_hit = 5;
  player().dodge = 4;
  player().dodge_delay = 10;
  addSkill("dodge");
  damageOf(kPlayer, mob, "", {17});
  // The monster has no defence to roll, so the log shows 0 for it.
  EXPECT_EQ(statusLog().back(), "You hit: 17 (+5) vs 0");
  damageOf(mob, kPlayer, "", {9, 15});
  EXPECT_EQ(statusLog().back(), "Goblin misses: 9 (-1) vs 15 (+4)");
  EXPECT_EQ(game.last_defensive_move, "dodge");
  // The queued 1 would miss without AUTOHIT.
  EXPECT_EQ(damageOf(kPlayer, mob, skill("AUTOHIT"), {1}), 10);
  EXPECT_EQ(statusLog().back(), "You automatically hit.");
}

TEST_F(ToHitTest, OnlyAMobsAttackIsCountered) {
  const CombatantId mob = foe("dodge_delay = 10");
  player().dodge_delay = 10;
  const SkillId stance = buff(kPlayer, "COUNTER");
  setBuff(stance, 10, mob);
  // Gives the player a wait, so that the final check can tell that the counter cleared it.
  setNextAttack(30, kPlayer);

  // The monster turns the blow aside but does not strike back, and it keeps its stance. In the
  // attack after this one the player answers for 10 and the stance is spent.
  EXPECT_EQ(damageOf(kPlayer, mob, "", {19, 1}), 0);
  EXPECT_TRUE(hasBuff(stance, mob));
  EXPECT_EQ(damageOf(mob, kPlayer, "", {19, 1, 10}), 0);
  EXPECT_EQ(health(mob), kFullHealth - 10);
  EXPECT_FALSE(hasBuff(stance));
  EXPECT_EQ(nextAction(kPlayer), 0);
}

// The rolls after the parry are one for the sound, one for the riposte's chance, and the riposte's
// own d20. The chance takes 14 and refuses 15.
TEST_F(ToHitTest, AParryMayDrawARiposte) {
  const CombatantId mob = foe("level = 10, parry = 50, parry_delay = 1");
  teach(getMonsterID(mob), "autoriposte", "", 0);
  for (const int roll : {15, 14}) {
    // The parry has a delay of 1 and must be ready again for the second attack.
    ++game.combat;
    damageOf(kPlayer, mob, "", {10, 1, /*sound*/ 1, roll, 10});
    EXPECT_EQ(health(kPlayer) < kFullHealth, roll == 14);
  }
  EXPECT_EQ(timesLogged("Goblin hits"), 1);
}

// Both hold the stance, so each miss could call forth another counter without end. The three lines
// in the log show that the exchange stops.
TEST_F(ToHitTest, TwoWhoWaitToCounterAnswerOnceEach) {
  const CombatantId pet = givePet();
  const CombatantId mob = foe();
  const SkillId stance = buff(pet, "COUNTER");
  setBuff(stance, 10, mob);
  damageOf(pet, mob, "", {1, /*label*/ 1, 1, /*label*/ 1, 1, /*label*/ 1, 1});
  EXPECT_EQ(timesLogged("Goblin "), 3);
}

}  // namespace
}  // namespace hollowmere
