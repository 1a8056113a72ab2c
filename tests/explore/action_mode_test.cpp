/*
 * Checks the timer that plays the player's turns in action mode when he does nothing. Outside
 * combat the rounds are counted from the outside, by what they take off a long buff; in combat the
 * tests look at the clock, the stamina and the target's health. Since a single tick more or less
 * decides whether a turn comes, the helpers first bring the timer to a known point, and the waits
 * are given in ticks from there.
 */
#include "explore/action_mode.h"

#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "explore/explore_fixture.h"
#include "platform/alerts.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

constexpr int kTick = 110;

class ActionModeTest : public ExploreTest {
 protected:
  void SetUp() override {
    startInArena({}, {.actionMode = true});
    wait(4000);
    // This buff is the meter of roundsWithin(), so it must outlast the test and stay first in the
    // list.
    setBuff("t_ward", 1000);
    restartCount();
  }

  // Raises the flag of a player's action and runs timers until a tick has taken it down, so that
  // counting starts right after a tick.
  void restartCount() {
    game.qv2_timer_action = true;
    while (game.qv2_timer_action) ASSERT_TRUE(runNextTimer());
  }

  // Outside combat every round takes ten ticks off the player's buffs.
  int roundsWithin(int ticks) {
    const int before = buffsOf(kPlayer).front().duration;
    wait(ticks * kTick);
    return (before - buffsOf(kPlayer).front().duration) / 10;
  }

  // Lets the timer play one turn, and that turn run its course.
  void idleWith(std::string_view ability) {
    restartCount();
    game.active_ability = ability;
    wait(19 * kTick);
  }

  static CombatantId engage(Pos cell) {
    const CombatantId mob = placeMob("t_sentry", cell);
    inCombatCheck(mob);
    game.pc_last_target = mob;
    return mob;
  }
  static bool isHurt(CombatantId mob) { return combatant(mob).chp < combatant(mob).hp; }
};

TEST_F(ActionModeTest, EveryEleventhQuietTickIsARoundEvenWhenStartedTwice) {
  // The timer already runs; a second chain beside it would make the rounds come too often.
  start_timer();
  EXPECT_EQ(roundsWithin(10), 0);
  EXPECT_EQ(roundsWithin(1), 1);
  EXPECT_EQ(roundsWithin(33), 3);
  EXPECT_EQ(game.adventurer, kArenaCentre);
}

TEST_F(ActionModeTest, TapsScreensAndDeparturesHoldTheTimerBackButAQuestionDoesNot) {
  for (int i = 0; i < 3; ++i) {
    // Three times nine ticks make 27, enough for two rounds, but each rest starts the count again.
    rest();
    EXPECT_EQ(roundsWithin(9), 0);
  }

  game.modal = true;
  EXPECT_EQ(roundsWithin(30), 0);
  game.modal = false;
  // Ten more ticks bring no round, so the count began anew when the screen closed.
  EXPECT_EQ(roundsWithin(10), 0);

  platform::showAlert({});
  // The ten ticks from before still count: 10 + 30 = 40 ticks hold the rounds at 11, 22 and 33.
  // Had the question stopped or reset the timer, there would be fewer.
  EXPECT_EQ(roundsWithin(30), 3);
  answerAlert("OK");

  endVisit();
  EXPECT_EQ(roundsWithin(30), 0);
}

TEST_F(ActionModeTest, TheChainEndsWithActionModeAndCanStartAgain) {
  game.qv2_action = false;
  // Settling succeeds because the timer no longer sets itself again.
  EXPECT_TRUE(settle());
  game.qv2_action = true;
  start_timer();
  EXPECT_EQ(roundsWithin(11), 1);
}

TEST_F(ActionModeTest, AnIdlePlayerStrikesANeighbourWithWhatCanBePaidFor) {
  const CombatantId mob = engage(near(1, 0));
  const int energy = getStat("c_stamina");
  idleWith("t_costly");
  EXPECT_GT(game.combat, 1);
  // The costly skill was not paid for, yet the turn went by.
  EXPECT_EQ(getStat("c_stamina"), energy);
  idleWith("t_rush");
  EXPECT_TRUE(isHurt(mob));
}

TEST_F(ActionModeTest, AnIdlePlayerCastsAtADistantTargetButNeverAnAreaSpell) {
  const CombatantId mob = engage(near(3, 0));
  idleWith("");
  idleWith("t_blast");
  // The fight starts at 1, and two idle turns of 10 each make 21: without an ability, and with an
  // area spell, the player just waits.
  EXPECT_EQ(game.combat, 21);
  EXPECT_FALSE(isHurt(mob));
  idleWith("t_bolt");
  EXPECT_TRUE(isHurt(mob));
}

TEST_F(ActionModeTest, AnIdlePlayerPaysOnceForACallThatAFightRefusesAndFightsOn) {
  engage(near(1, 0));
  addSkill("raiseskeleton");
  const int energy = getStat("c_stamina");
  idleWith("raiseskeleton");
  EXPECT_EQ(statusLog().back(), "You cannot raise the dead while in combat.");
  EXPECT_LT(getStat("c_stamina"), energy);
  EXPECT_EQ(game.active_ability, "");
  const int tick = game.combat;
  // Sixty ticks are time for several turns. As the ability has been cleared, they pass without a
  // further call.
  wait(60 * kTick);
  EXPECT_GT(game.combat, tick) << "the next idle turns pass";
  EXPECT_EQ(timesLogged("You cannot raise the dead while in combat."), 1)
      << "and none of them calls again";
}

TEST_F(ActionModeTest, ATargetOutOfSightIsDroppedForTheFramedOne) {
  const CombatantId framed = placeMob("t_sentry", near(-3, 0));
  engage(near(3, 0));
  // The wall hides the target. The first idle turn merely drops it, so the fight's clock stays at
  // 1.
  setCell(near(1, 0), "W-1");
  idleWith("t_bolt");
  EXPECT_EQ(game.pc_last_target, 0);
  EXPECT_EQ(game.combat, 1);

  game.possible_spell_target = framed;
  idleWith("t_bolt");
  EXPECT_TRUE(isHurt(framed));
}

// The question of the stairs is left open: the timer fights on beneath it, and the answer still
// leads away from the fight.
TEST_F(ActionModeTest, AnIdlePlayerFightsOnUnderAQuestionThatStillLeadsAway) {
  const CombatantId mob = engage(near(1, 0));
  setCell(game.adventurer, "SD1");
  rest();
  ASSERT_EQ(openAlert()->title, "Stairs Down");
  idleWith("t_rush");
  EXPECT_TRUE(isHurt(mob));
  ASSERT_TRUE(answerAlert("YES"));
  wait(400);
  EXPECT_EQ(game.current_area, 2);
  EXPECT_EQ(game.combat, 0);
  EXPECT_FALSE(game.modal);
}

}  // namespace
}  // namespace hollowmere
