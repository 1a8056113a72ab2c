/*
 * Exercises the fight clock: what swings and moves cost in ticks, who acts in between, and when
 * control returns to the player. Typically a test sets up combatants, starts a player action
 * through `strike` or `play`, and then compares `game.combat`, the log or the stored buffs. `play`
 * pumps the timers until none is left, so the clock can be read straight after it. Tests that kill
 * the game, change level or look into the middle of a turn use `run`, `wait` and `settle` instead,
 * because `play` insists on one complete handover.
 */
#include "combat/fight/clock.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/skills/known_skills.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"
#include "support/fight_test.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

class ClockTest : public FightTest {
 protected:
  // Plays an action out, and expects the turn to come back once and to stay.
  void play(const platform::Callback& action) {
    run(action);
    int handovers = 0;
    // `busy` starts true, so an action that hands the turn back at once still counts when the
    // first timer has run. After that only a change from busy to idle adds one: a second chain
    // that wakes up after the first has ended makes 2, and a turn that never returns makes 0. The
    // bound on `now()` ends the loop if timers keep starting new timers.
    for (bool busy = true; runNextTimer() && now() < 600'000;) {
      const bool idle = !game.modal && !game.chain.turnOver && game.chain.stepsInFlight == 0;
      if (busy && idle) ++handovers;
      busy = !idle;
    }
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(game.modal);
    EXPECT_FALSE(game.pc_animating);
    EXPECT_EQ(game.DungeonAdventurer.position(), Point{});
  }

  void strike(CombatantId mob, const SkillId& ability = "") {
    play([&] { meleeCombat(mob, Direction::Right, ability); });
  }

  // Hits and misses are added up, so the tests depend on the number of swings and not on how the
  // rolls fall.
  static int playerAttacks() { return timesLogged("You hit:") + timesLogged("You miss:"); }
  static int monsterAttacks() { return timesLogged("Goblin "); }
};

// The clock ends at 13 because the fight opens at tick 1 and the player's delay of 12 is added to
// it. The monster's last blow at 9 plus its delay of 4 gives 13 as well, which makes this a check
// of the tie too.
TEST_F(ClockTest, AStrikeStartsTheFightAndMonstersActByTheirDelays) {
  const CombatantId mob = placeMob(monsterKind("attack_delay = 4"), kBeside);
  player().attack_delay = 12;
  // Taken before the blow, to show at the end that the monster's sprite is back where it stood
  // before its lunges.
  const Point home = combatant(mob).graphic_id.position();
  strike(mob);
  // The monster strikes at ticks 1, 5 and 9; at 13 the player goes first.
  EXPECT_EQ(monsterAttacks(), 3);
  EXPECT_EQ(game.combat, 13);
  EXPECT_EQ(nextAction(mob), 13);
  EXPECT_EQ(combatant(mob).graphic_id.position(), home);
}

// A speed of 50 halves 15 to 7.5, which counts as 8, and a speed of 0 makes the swing free. Haste
// takes off a fixed number of ticks and no percentage: 20 becomes 17 and 5 becomes 2. It stops at
// 1, as the delay of 2 shows. The haste skill is worth one tick here, since the boots test below,
// which does not add it, gets 18 from 20.
TEST_F(ClockTest, SpeedAndHasteShortenASwing) {
  const CombatantId mob = foe();
  const auto ticksOf = [&](int weaponDelay, const SkillId& ability = "") {
    const int before = game.combat;
    player().attack_delay = weaponDelay;
    strike(mob, ability);
    return game.combat - before;
  };
  EXPECT_EQ(ticksOf(15, skill("SPEED-50")), 8);
  EXPECT_EQ(ticksOf(15, skill("SPEED-0")), 0);
  addSkill("haste");
  buff(kPlayer, "HASTE");
  EXPECT_EQ(ticksOf(20), 17);
  EXPECT_EQ(ticksOf(5), 2);
  EXPECT_EQ(ticksOf(2), 1);
}

TEST_F(ClockTest, AMoveCostsTenTicksMoreOrLessAndShakesOffDistantMonsters) {
  foe();
  // Eight cells from the centre is far enough to be dropped from the fight by the first move,
  // while the monster beside the player stays in it.
  const CombatantId straggler = foe("", kArenaCentre + Pos{8, 0});
  const auto ticksOf = [&](bool surefooted) {
    const int before = game.combat;
    // The same low roll is queued for both kinds of step, so only `surefooted` decides whether the
    // player stumbles and pays 15 ticks.
    nextRolls({1});
    play([=] { skip_pc_turn(surefooted); });
    return game.combat - before;
  };
  EXPECT_EQ(ticksOf(true), 10);
  EXPECT_FALSE(isMobInCombat(straggler));
  EXPECT_EQ(ticksOf(false), 15);
  EXPECT_EQ(timesLogged("You stumble..."), 1);
  // The slowdown comes first and haste second: 10 ticks grow by 70 percent to 17, and haste takes
  // off 5, which leaves 12. Slowing the hasted step of 5 would give 8 or 9.
  buff(kPlayer, "SPEED_DEBUFF-70,HASTE");
  EXPECT_EQ(ticksOf(true), 12);
}

// Haste from the boots turns a swing of 20 into 18 and a step of 10 into 5. Adding the buff must
// leave both numbers alone; if the two sources added up, the last comparison would fail.
TEST_F(ClockTest, BootsOfSpeedHasteLikeTheBuffAndNotTwiceWithIt) {
  const CombatantId mob = foe();
  const auto swingAndStep = [&] {
    player().attack_delay = 20;
    int before = game.combat;
    strike(mob);
    const int swing = game.combat - before;
    before = game.combat;
    play([] { skip_pc_turn(true); });
    return std::pair(swing, game.combat - before);
  };
  EXPECT_EQ(swingAndStep(), std::pair(20, 10));
  wear(ItemType::Boots, {EffectType::Passive, "HASTE"});
  EXPECT_EQ(swingAndStep(), std::pair(18, 5));
  buff(kPlayer, "HASTE");
  EXPECT_EQ(swingAndStep(), std::pair(18, 5));
}

TEST_F(ClockTest, ExtraStrikesAddUpSweepAndStopAtADeath) {
  const CombatantId mob = foe();
  foe("", kArenaCentre + Pos{0, 1});
  // The extra strikes add to the ordinary one: 1, plus 1 for the double, plus 2 for the triple,
  // makes 4.
  strike(mob, skill("DOUBLE,TRIPLE"));
  EXPECT_EQ(playerAttacks(), 4);
  strike(mob, skill("FLURRY"));
  EXPECT_EQ(playerAttacks(), 4 + 3);
  // With 1 health left and a roll of 10 the first of four blows kills, so the other three must not
  // be swung at the dead monster.
  setMobHealth(mob, 1);
  nextRolls({10});
  strike(mob, skill("QUADRUPLE"));
  EXPECT_EQ(playerAttacks(), 4 + 3 + 1);
}

TEST_F(ClockTest, ASwingIsPaidForAndAOncePerCombatSkillOutlastsARelaunch) {
  const CombatantId mob = foe();
  const SkillId once = skill("ONCE_PER_COMBAT", "stamina = 3");
  setStat("c_stamina", 4);
  strike(mob, once);
  EXPECT_EQ(getStat("c_stamina"), 1);
  // The cost of minus 2 gives energy back. Together with the plain strike after it, it brings the
  // 1 that was left up to 4 again.
  strike(mob, skill("", "stamina = -2"));
  strike(mob);
  EXPECT_EQ(getStat("c_stamina"), 4);

  // The kill falls into the monster's lunge.
  run([&] { meleeCombat(mob, Direction::Right); });
  wait(300);
  killAndRelaunch();
  settle();
  // The skill must still be on the used list after the relaunch, or it could be used a second time
  // in the same fight.
  EXPECT_THAT(game.qv2_combat_once, testing::ElementsAre(once));
  EXPECT_GT(game.combat, 30);
  strike(mob);
  // Three strikes before the kill, the interrupted one and the last one make 5, so the relaunch
  // neither lost the interrupted swing nor repeated it.
  EXPECT_EQ(playerAttacks(), 5);
}

// What a kill and a relaunch must give back to every monster and the pet.
struct Vitals {
  int chp = 0;
  int c_stamina = 0;
  std::vector<std::tuple<SkillId, int, int, int>> buffs;  // Skill, expiry, level and value1.
  // Compares the buffs in their stored order too, so a relaunch that shuffled them would fail.
  bool operator==(const Vitals&) const = default;
  // GoogleTest finds this function through the argument's type and uses it to print both sides of
  // a failed comparison.
  friend void PrintTo(const Vitals& vitals, std::ostream* out) {
    *out << "health " << vitals.chp << ", energy " << vitals.c_stamina << ", buffs";
    for (const auto& [skill, expiry, level, value1] : vitals.buffs) {
      *out << " " << skill << " to " << expiry << " at " << level << " (" << value1 << ")";
    }
  }
};

// The map is keyed by id, so two snapshots compare equal even if the relaunch lists the monsters
// in another order.
std::map<CombatantId, Vitals> vitalsOfAll() {
  std::map<CombatantId, Vitals> all;
  for (const CombatantId id : game.lvl_mobs_index) {
    Vitals& vitals = all[id];
    vitals.chp = combatant(id).chp;
    vitals.c_stamina = combatant(id).c_stamina;
    for (const Buff& buff : buffsOf(id)) {
      vitals.buffs.emplace_back(buff.skill, buff.duration, buff.level, buff.value1);
    }
  }
  return all;
}

TEST_F(ClockTest, AFightKilledAtAnyMomentResumesWithEveryonesHealthEnergyAndBuffs) {
  // Above difficulty 0 the row of a new monster holds more energy than its kind has in play.
  setStat("difficulty", 1);
  const CombatantId tired = foe("stamina = 30");
  // An ability that costs 2 and has a chance of 100 makes the monster spend energy during the
  // turn, so a stale value would be noticed.
  teach(getMonsterID(tired), skill("", "stamina = 2"), "", 100);
  const CombatantId bleeding = foe("", kArenaCentre + Pos{0, 1});
  const CombatantId pet = givePet();
  buff(bleeding, "DOT-1-3");
  buff(pet, "");
  setMobHealth(tired, kFullHealth / 2);
  // Steps through the turn in 70 ms strides, from 0 to 1470. The snapshot is taken right before
  // the kill, and `settle` lets the resumed turn finish, so the next pass starts from a quiet
  // state.
  for (int moment = 0; moment < 1500; moment += 70) {
    run([&] { meleeCombat(tired, Direction::Right); });
    wait(moment);
    const std::map<CombatantId, Vitals> before = vitalsOfAll();
    killAndRelaunch();
    EXPECT_EQ(vitalsOfAll(), before) << "killed " << moment << " ms into the turn";
    settle();
  }
}

// With the only monster removed, `nextAttacker` finds nobody left to fight and closes the fight.
// Expiries are held in clock ticks, so they must shrink when the clock returns to 0, or the buff
// would outlast its time. The blessing queued for the monster is dropped, while the same one aimed
// at the player takes effect.
TEST_F(ClockTest, TheEndOfAFightRebasesBuffsAndReleasesOnlyASpellOnOneself) {
  const SkillId blessing = skill("BUFF-3", "skill_type = 'itemmagic'");
  for (const bool onSelf : {false, true}) {
    const CombatantId mob = foe();
    const SkillId lasting = buff(kPlayer, "");
    buff(mob, "");
    setQueuedSpell(kPlayer, {.skill = blessing, .target = onSelf ? kPlayer : mob});
    game.combat += 40;
    removeCombatant(mob);
    play(nextAttacker);
    EXPECT_EQ(game.combat, 0);
    EXPECT_EQ(buffsOf(kPlayer).front().duration, 960);
    EXPECT_TRUE(buffsOf(mob).empty());
    EXPECT_EQ(hasBuff(blessing), onSelf);
    EXPECT_EQ(game.noregen_xy.radius, 2);
    // Without this the second pass would read the old buff at the front of the list instead of its
    // own.
    removeBuff(lasting);
  }
}

// Out of a fight the strip shows the ticks that the save holds, however the fight ended.
TEST_F(ClockTest, TheBuffStripShowsTheTicksLeftTheMomentAFightEnds) {
  // Starting at tick 200 sets the expiry on the clock and the ticks left far apart, so a strip
  // drawn before the expiries were converted would show different numbers.
  const auto fightFromTick200 = [this] {
    run([] {
      startCombat();
      setCombat(200);
    });
  };
  const struct {
    std::string_view road;
    std::function<void()> endFight;
  } roads[] = {
      {"the player's blow",
       [&] {
         fightFromTick200();
         strike(foe("hp = 1"));
       }},
      {"damage over time",
       [&] {
         fightFromTick200();
         buff(foe(), "DOT-5000-5000");
         play([] { skip_pc_turn(); });
       }},
      {"the pet's blow",
       [&] {
         givePet();
         fightFromTick200();
         foe("hp = 1");
         // Puts the player's next action off, so that the pet gets its turn first and strikes the
         // last blow.
         setNextAttack(50, kPlayer);
         play(nextAttacker);
       }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    const SkillId lasting = buff(kPlayer, "");
    road.endFight();
    ASSERT_EQ(game.combat, 0);
    Texts stored;
    for (const Buff& held : buffsOf(kPlayer)) stored.push_back(std::to_string(held.duration));
    // Two empty lists would compare equal, so the check below needs at least one buff to mean
    // anything.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(textsIn({0, 81, 79, 178}), stored);
    removeBuff(lasting);
  }
}

TEST_F(ClockTest, ASpellQueuedAtTheDeadIsDroppedAndItsCasterActs) {
  const CombatantId mob = foe();
  // The id after the monster's own stands for a target that is no longer in the fight.
  const QueuedSpell stale{.skill = skill("", "skill_type = 'magic'"), .target = mob + 1};
  setQueuedSpell(mob, stale);
  setQueuedSpell(kPlayer, stale);
  strike(mob);
  EXPECT_EQ(monsterAttacks(), 1);
  EXPECT_EQ(playerAttacks(), 1);
}

// Both monsters start two cells away and walk up to the player, who answers each with a blow. The
// clock reads 11, one round of 10 ticks after tick 1. A counter that started a chain of its own
// would show up as a second handover in `play`.
TEST_F(ClockTest, TwoGuardCountersInARoundKeepOneChain) {
  foe("", kArenaCentre + Pos{2, 0});
  foe("", kArenaCentre + Pos{-2, 0});
  buff(kPlayer, "GUARD");
  play([] { skip_pc_turn(); });
  EXPECT_EQ(playerAttacks(), 2);
  EXPECT_EQ(monsterAttacks(), 0);
  EXPECT_EQ(game.combat, 11);
}

TEST_F(ClockTest, AFailedFeignAndAReflectedAreaKeepOneChain) {
  const CombatantId mob = foe();
  // A feign chance of 0 makes the failure certain, and the monster still gets exactly one attack.
  const SkillId feign = skill("BUFF-1,FEIGN-0,INSTANT", "skill_type = 'meleespell'");
  play([&] { magicCombat(kPlayer, kPlayer, feign); });
  EXPECT_EQ(monsterAttacks(), 1);

  buff(mob, "REFLECT_SPELL");
  const SkillId burst = skill("PBAOE-1,INSTANT", "skill_type = 'magic', delay = 10");
  play([&] { magicCombat(kPlayer, mob, burst); });
  EXPECT_EQ(timesLogged("reflects a spell"), 1);
}

TEST_F(ClockTest, ADeathByDamageOverTimeEndsTheFight) {
  buff(foe(), "DOT-5000-5000");
  play([] { skip_pc_turn(); });
  EXPECT_EQ(getStat("kills"), 1);
  EXPECT_EQ(game.combat, 0);
}

// While the chest is open, the end of a turn must not release the input, so `play`, which expects
// it released, cannot be used at first. Closing the chest in the middle of the second turn then
// calls `skip_pc_turn` once more. Two monster attacks after three calls show that the last call
// joined the running turn.
TEST_F(ClockTest, AnOpenChestKeepsTheInputAndItsClosingJoinsTheRunningChain) {
  foe();
  game.dng_in_chest = game.modal = true;
  run([] { skip_pc_turn(); });
  settle();
  EXPECT_TRUE(game.modal);

  run([] { skip_pc_turn(); });
  wait(50);
  game.dng_in_chest = false;
  play([] { skip_pc_turn(); });
  EXPECT_EQ(monsterAttacks(), 2);
}

// The player leaves 50 ms into the turn, while the monster's attack is under way. The input must
// stay locked at every timer until the visit begins, and the old monster's blow must not be logged
// on the new level. The fight at the end shows that monsters can still attack afterwards.
TEST_F(ClockTest, ALungeFromTheLevelAboveNeverLands) {
  foe();
  run([] { skip_pc_turn(); });
  wait(50);
  run([] { qv2_createNewDungeonLevel(1, true); });
  while (!isVisiting() && runNextTimer()) EXPECT_TRUE(game.modal || isVisiting());
  settle();
  EXPECT_EQ(game.current_area, 2);
  EXPECT_EQ(monsterAttacks(), 0);

  enterArena({.depth = 5});
  strike(foe());
  EXPECT_GT(monsterAttacks(), 0);
}

// The third label appears between 390 and 420 ms and is gone between 2390 and 2410 ms, so it lives
// for about two seconds. Objects are counted against the number before the first label, since
// other things are on display too.
TEST_F(ClockTest, TheLabelsOfOneTurnAppearOneAfterTheOtherAndRemoveThemselves) {
  const std::size_t objects = displayObjectCount();
  run([] {
    for (const char* text : {"-first-", "-second-", "-third-"}) floatingText(text);
  });
  wait(390);
  EXPECT_TRUE(showsText("-second-"));
  EXPECT_FALSE(showsText("-third-"));
  wait(30);
  EXPECT_TRUE(showsText("-third-"));
  wait(1970);
  EXPECT_EQ(displayObjectCount(), objects + 1);
  wait(20);
  EXPECT_EQ(displayObjectCount(), objects);
}

// The move itself is already done after 60 ms, so it is the monster's spell that has to keep
// `game.modal` set until it is over.
TEST_F(ClockTest, ASpellThatGoesOffAfterAMoveHoldsTheInput) {
  const CombatantId mob = foe();
  setQueuedSpell(mob, {.skill = skill("", "skill_type = 'magic'")});
  run([] { skip_pc_turn(); });
  wait(60);
  EXPECT_TRUE(game.modal);
  settle();
  EXPECT_FALSE(game.modal);
}

}  // namespace
}  // namespace hollowmere
