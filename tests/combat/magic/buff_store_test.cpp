/*
 * Checks the rows of the buff store: when they end, which one answers for an effect, and how their
 * counters run down. Durations are end ticks during a fight and remaining ticks outside it.
 */
#include "combat/magic/magic_test.h"

namespace hollowmere {
namespace {

using BuffStore = MagicTest;
using testing::ElementsAre;
using testing::Field;

TEST_F(BuffStore, ARowIsInForceThroughItsLastTick) {
  spell("ward", "BUFF-1");
  game.combat = 7;
  setBuff("ward", 1.5);
  game.combat = 22;
  buffCheck();
  EXPECT_TRUE(hasBuff("ward"));
  game.combat = 23;
  buffCheck();
  EXPECT_FALSE(hasBuff("ward"));
}

TEST_F(BuffStore, AfterAFightOnlyThePlayerAndThePetKeepWhatIsLeft) {
  constexpr CombatantId kPet = 4;
  setBuffbySegment("long", 55);
  setBuffbySegment("over", 39);
  setBuffbySegment("last", 40);
  setBuffbySegment("long", 55, kPet);
  setBuffbySegment("long", 55, 5);

  // Rebasing takes 40 off each end tick: 55 leaves 15, 40 leaves 0 and stays, 39 is over and goes,
  // as does the row of holder 5. Ageing is stricter, since a row that it brings down to 0 is
  // dropped.
  rebaseBuffs(40, kPet);
  EXPECT_THAT(allBuffs(), ElementsAre(Field(&Buff::duration, 15), Field(&Buff::duration, 0),
                                      Field(&Buff::holder, kPet)));
  ageBuffs(14);
  EXPECT_EQ(allBuffs().size(), 2U);
  ageBuffs(1);
  EXPECT_TRUE(allBuffs().empty());
}

TEST_F(BuffStore, TheRowWrittenLastAnswersForAnEffect) {
  spell("bark", "SHIELD-5");
  spell("stone", "SHIELD-9,LEVELBUFF");
  setBuff("bark", 3);
  setBuff("stone", 3);
  EXPECT_EQ(getBuffEffectPower("SHIELD"), "stone");
  setBuff("bark", 3);
  EXPECT_EQ(getBuffEffectPower("SHIELD"), "bark");
  EXPECT_FALSE(hasBuffEffect("SHIELD", 1));

  clearLevelBuffs();
  EXPECT_THAT(allBuffs(), ElementsAre(Field(&Buff::skill, "bark")));
}

// A shield's row goes with its last point, but an image's row stays at 0 charges. Rolling the
// debuff again adds a stack and keeps the first 20 ticks.
TEST_F(BuffStore, CountsShieldPointsChargesAndStacks) {
  setBuff("shield", 3, kPlayer, 10);
  EXPECT_EQ(damageMagicShield("shield", kPlayer, 4), 4);
  EXPECT_EQ(damageMagicShield("shield", kPlayer, 25), 6);
  EXPECT_FALSE(hasBuff("shield"));

  setBuff("image", 3, kPlayer, 1);
  EXPECT_EQ(removeBuffValue1("image", kPlayer, 1), 0);
  EXPECT_TRUE(hasBuff("image"));

  setRollingDebuff("rust", kPlayer, 2);
  setRollingDebuff("rust", kPlayer, 9);
  EXPECT_EQ(playerBuff("rust").value1, 2);
  EXPECT_EQ(playerBuff("rust").duration, 20);
}

}  // namespace
}  // namespace hollowmere
