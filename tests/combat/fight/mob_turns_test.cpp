/*
 * Tests how a monster or pet spends its turn: which ability it picks, whom it attacks, where it
 * steps and when it is due again. `choice` and `choices` ask `checkMobAbility` for a decision
 * without acting on it, while `playTurn` carries a whole turn out. Rolls are queued in the order
 * in which the code draws them, so a test that adds or drops a roll shifts the meaning of those
 * behind it.
 */
#include "combat/fight/mob_turns.h"

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/death.h"
#include "combat/fight/mob_abilities.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "support/fight_test.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// Every choice begins with the roll for healing.
constexpr int kNoHealing = 100;

class MobTurnsTest : public FightTest {
 protected:
  // The ability is taught to the mob's kind, under the id of a skill made on the spot, which is
  // returned so that tests can compare choices with it.
  SkillId ability(CombatantId mob, std::string_view type, int chance, std::string_view columns = "",
                  std::string_view combo = "") {
    SkillId id = skill("", columns);
    teach(std::string(getMonsterID(mob)), id, type, chance, combo);
    return id;
  }

  static SkillId choice(CombatantId mob, std::initializer_list<int> rolls) {
    nextRolls(rolls);
    return checkMobAbility(mob, getDistanceToMob(mob));
  }

  // As a charm cast on it leaves it, whole again. The weaker the monster, the likelier a charm.
  static void charm(CombatantId mob) {
    addSkill("charm");
    setMobHealth(mob, 0);
    nextRolls({1});
    castCharm(kPlayer, mob, "charm");
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(isPet(mob));
    setMobHealth(mob, combatant(mob).hp);
  }

  // The abilities that the mob chooses in a good many turns against `target`.
  static std::vector<SkillId> choices(CombatantId mob, CombatantId target) {
    std::vector<SkillId> chosen;
    for (int turn = 0; turn < 300; ++turn) {
      chosen.push_back(checkMobAbility(mob, distanceBetween(mob, target), target));
    }
    return chosen;
  }

  // The player is due next, so nothing follows.
  void playTurn(CombatantId mob, std::initializer_list<int> rolls = {}) {
    nextRolls(rolls);
    run([=] { getMobAttack(mob); });
    settle();
  }
};

// The ability has a chance of 0, so healing depends on the wound and not on that column. At 490
// health a roll of 13 still heals and 14 does not, at 150 even 100 does, and at 500 not even a 1
// helps. The last check is one point of energy short of the cost of 20.
TEST_F(MobTurnsTest, TheWoundedHealIfTheyCanPay) {
  const CombatantId mob = foe();
  const SkillId heal = ability(mob, "heal", 0, "stamina = 20");
  const struct {
    int health;
    int roll;
    bool heals;
  } cases[] = {{150, 100, true}, {490, 13, true}, {490, 14, false}, {500, 1, false}};
  for (const auto& row : cases) {
    setMobHealth(mob, row.health);
    EXPECT_EQ(choice(mob, {row.roll}), row.heals ? heal : "") << row.health;
  }
  setMobHealth(mob, 1);
  setMobStamina(mob, 19);
  EXPECT_EQ(choice(mob, {1}), "");
}

TEST_F(MobTurnsTest, TheLastBuffNotYetCarriedComesBeforeDebuffs) {
  const CombatantId mob = foe();
  const SkillId debuff = ability(mob, "debuff", 100);
  const SkillId first = ability(mob, "buff", 100);
  const SkillId second = ability(mob, "buff", 100);
  // Setting the chosen buff on the mob is what moves the choice on: the one taught last comes
  // first, then the earlier one, and the debuff only when both are carried.
  for (const SkillId& expected : {second, first, debuff}) {
    EXPECT_EQ(choice(mob, {}), expected);
    setBuff(expected, 5, mob);
  }
}

// Beside the player the weights are stacked: rolls up to 30 pick the first attack, up to 50 the
// second, and 51 leaves a plain blow, written as an empty id.
TEST_F(MobTurnsTest, AttacksArePickedByWeightRangeAndSight) {
  const CombatantId mob = foe();
  const SkillId first = ability(mob, "", 30, "range = 2");
  const SkillId second = ability(mob, "", 20, "range = 2");
  const SkillId shot = ability(mob, "ranged", 40, "range = 3");
  EXPECT_EQ(choice(mob, {kNoHealing, 30}), first);
  EXPECT_EQ(choice(mob, {kNoHealing, 50}), second);
  EXPECT_EQ(choice(mob, {kNoHealing, 51}), "");

  findCombatant(mob)->pos = kArenaCentre + Pos{2, 0};
  EXPECT_EQ(choice(mob, {kNoHealing, 40}), shot);
  // The shot has a roll of its own, and 41 misses its chance of 40. The next roll picks among the
  // attacks that reach two cells, and here even 100 yields one.
  EXPECT_EQ(choice(mob, {kNoHealing, 41, 100}), second);
  findCombatant(mob)->pos = kArenaCentre + Pos{3, 0};
  // At three cells only the shot reaches, so nothing is left when its roll fails. The wall set
  // next blocks the sight, and then even a roll of 1 is no use.
  EXPECT_EQ(choice(mob, {kNoHealing, 41}), "");
  setCell(kBeside, "W-1-0");
  EXPECT_EQ(choice(mob, {kNoHealing, 1}), "");
}

// The opener leaves its follow-up pending. Beside the player the distance of 1 is below the range
// of 2, so it is held back but not forgotten. At four cells it is chosen without a roll, and the
// last line shows that it is used up by then.
TEST_F(MobTurnsTest, AFollowUpWaitsUntilTheTargetIsAtLeastItsRangeAway) {
  const CombatantId mob = foe();
  const SkillId followUp = skill("", "range = 2");
  const SkillId opener = ability(mob, "", 50, "", followUp);
  EXPECT_EQ(choice(mob, {kNoHealing, 1}), opener);
  EXPECT_EQ(choice(mob, {kNoHealing, 100}), "");
  findCombatant(mob)->pos = kArenaCentre + Pos{4, 0};
  EXPECT_EQ(choice(mob, {}), followUp);
  EXPECT_EQ(choice(mob, {}), "");
}

TEST_F(MobTurnsTest, AMonsterTriesTheStraightestStepFirst) {
  const struct {
    Pos from;
    Pos steps[3];
  } cases[] = {{{-3, -3}, {{1, 1}, {1, 0}, {0, 1}}},
               {{3, 0}, {{-1, 0}, {-1, -1}, {-1, 1}}},
               {{0, 3}, {{0, -1}, {-1, -1}, {1, -1}}}};
  for (const auto& row : cases) {
    const Pos start = kArenaCentre + row.from;
    const CombatantId mob = foe("", start);
    for (const Pos step : row.steps) {
      playTurn(mob);
      EXPECT_EQ(combatant(mob).pos, start + step);
      // Putting the monster back and walling off the cell it chose forces its next best step. The
      // three cases lie on different sides of the centre, so walls left by one do not disturb the
      // others.
      findCombatant(mob)->pos = start;
      setCell(start + step, "W-1-0");
    }
  }
}

// A slowdown of 50 percent turns a speed of 8 into 12 ticks. The first turn brings the monster
// from five cells to four; the rooted one stays at four and still lets 10 ticks pass.
TEST_F(MobTurnsTest, SlowedAndRootedMonstersLoseTime) {
  const CombatantId mob = foe("speed = 8", kArenaCentre + Pos{5, 0});
  buff(mob, "SPEED_DEBUFF-50");
  playTurn(mob);
  EXPECT_EQ(nextAction(mob), game.combat + 12);
  buff(mob, "ROOT");
  playTurn(mob);
  EXPECT_EQ(nextAction(mob), game.combat + 10);
  EXPECT_EQ(getDistanceToMob(mob), 4);
}

// Walls above and below the barrier close the way round it, so the monster behind strikes the
// barrier for 10. The barrier's own turn only puts it off by 1000 ticks, which keeps it from ever
// holding up the clock.
TEST_F(MobTurnsTest, AStuckMonsterAttacksABarrierWhichNeverActs) {
  const CombatantId barrier = foe("mob_effect = 'NOATTACK'");
  setCell(kBeside + Pos{0, -1}, "W-1-0");
  setCell(kBeside + Pos{0, 1}, "W-1-0");
  playTurn(foe("", kBeside + Pos{1, 0}), {kNoHealing, 10});
  EXPECT_EQ(health(barrier), kFullHealth - 10);
  playTurn(barrier);
  EXPECT_EQ(nextAction(barrier), game.combat + 1000);
}

// After the healing roll, up to 90 sends the monster's blow at the pet and 91 sends it at the
// player. The pet bites the monster beside the player and not the one three cells away.
TEST_F(MobTurnsTest, ThePetDrawsMostBlowsAndBitesTheNearestMonster) {
  const CombatantId pet = givePet();
  foe("", kArenaCentre + Pos{3, 0});
  const CombatantId near = foe();
  playTurn(pet, {kNoHealing, /*label*/ 1, 10});
  EXPECT_EQ(health(near), kFullHealth - 10);
  playTurn(near, {kNoHealing, 90, 10});
  EXPECT_EQ(health(pet), kFullHealth - 10);
  playTurn(near, {kNoHealing, 91, 10});
  EXPECT_EQ(health(kPlayer), kFullHealth - 10);
}

// Each of these kinds calls up a monster, or takes itself a few steps off, now and then. As the
// pet it still uses its other abilities that reach a foe beside it.
TEST_F(MobTurnsTest, ACharmedMonsterNeitherCallsUpFoesNorLeavesItsMastersSide) {
  const struct {
    std::string_view kind;
    bool (*unfit)(std::string_view);
    std::string_view other;
  } kinds[] = {
      {"wizard_gravecaller", callsUpFoe, "m_drain_life"},
      {"mummy_pharaoh", callsUpFoe, "m_rot"},
      {"lich", callsUpFoe, "m_chill_touch"},
      {"wizard_archmage", callsUpFoe, "m_dart"},
      {"demon_lord", callsUpFoe, "m_heavy_blow"},
      {"mushroom_shrieker", callsUpFoe, ""},
      {"portal12", callsUpFoe, ""},
      {"imp", movesItsTarget, ""},
      {"spider_phase", movesItsTarget, "m_venom"},
      {"wizard_illusionist", movesItsTarget, "m_gaze"},
      {"hollow_jester", movesItsTarget, "m_backstab"},
      {"djinn_tempest", movesItsTarget, "m_shock"},
  };
  const CombatantId enemy = foe("", kArenaCentre + Pos{0, 1});
  for (const auto& row : kinds) {
    const CombatantId mob = placeMob(row.kind, kBeside);
    inCombatCheck(mob);
    const std::vector<SkillId> asMonster = choices(mob, kPlayer);
    const auto unfit = std::ranges::find_if(asMonster, row.unfit);
    // Proves that the kind does use such an ability as a monster; otherwise its absence in the pet
    // would mean nothing, and the iterator could not be dereferenced below.
    ASSERT_NE(unfit, asMonster.end()) << row.kind;

    // What the monster chose does what the rule fears: one monster more, or the caster elsewhere.
    const std::size_t monsters = game.lvl_mobs_index.size();
    // A call in an earlier row may have set this flag, which would keep this row's monster from
    // calling anyone.
    game.qv2_has_summoned = false;
    nextRolls({1});
    castBuff(mob, mob, *unfit);
    EXPECT_TRUE(game.lvl_mobs_index.size() > monsters || combatant(mob).pos != kBeside) << row.kind;
    // The spell may have moved the caster, and the pet's choices are only comparable from its old
    // place beside the enemy.
    setMobPosition(mob, kBeside);

    charm(mob);
    const std::vector<SkillId> asPet = choices(mob, enemy);
    EXPECT_TRUE(std::ranges::none_of(asPet, row.unfit)) << row.kind;
    EXPECT_TRUE(row.other.empty() || std::ranges::find(asPet, row.other) != asPet.end())
        << row.kind;
    // Makes room for the next row's monster to be charmed.
    petDeath(mob);
  }
}

TEST_F(MobTurnsTest, APetLeavesAFollowUpThatWouldCallAFoeUnused) {
  const CombatantId mob = foe("stamina = 50");
  const SkillId shriek = skill("BUFF-0,SHRIEK");
  const SkillId strike = ability(mob, "", 100, "", shriek);
  // This choice leaves the shriek pending. The charm comes after it, so the pet has to pass over a
  // follow-up that it took on while it was still a monster.
  ASSERT_EQ(choice(mob, {kNoHealing, 1}), strike);
  charm(mob);
  EXPECT_EQ(choice(mob, {kNoHealing, 1}), strike);
}

TEST_F(MobTurnsTest, ACastersSpriteEndsAtTheSizeItBeganWith) {
  for (const std::string type : {"magic", "ranged"}) {
    const CombatantId mob = foe();
    ability(mob, "", 100, "delay = 1, stamina = 1, skill_type = '" + type + "'");
    const double width = combatant(mob).graphic_id.width();
    playTurn(mob);
    EXPECT_EQ(combatant(mob).graphic_id.width(), type == "magic" ? width + 4 : width);
    // Without energy the mob cannot cast again, and with the player put off by two ticks it is
    // next in line. Its second turn must take back the 4 that a magic cast added to the width; a
    // ranged attack added none.
    setMobStamina(mob, 0);
    setNextAttack(2, kPlayer);
    run(nextAttacker);
    settle();
    EXPECT_EQ(combatant(mob).graphic_id.width(), width);
    removeCombatant(mob);
  }
}

// `inCombatCheck` returns true only when the monster newly joins. For one already fighting it
// returns false and leaves the wound alone.
TEST_F(MobTurnsTest, AMonsterRejoinsAtFullHealth) {
  const CombatantId mob = foe();
  setMobHealth(mob, 1);
  EXPECT_FALSE(inCombatCheck(mob));
  EXPECT_EQ(health(mob), 1);
  removeCombatant(mob);
  EXPECT_TRUE(inCombatCheck(mob));
  EXPECT_EQ(health(mob), kFullHealth);
}

// With a delay of 0 the pet would be due again at the same tick and the clock could not move on.
TEST_F(MobTurnsTest, AWaitTakesAtLeastOneTick) {
  const CombatantId pet = givePet();
  foe("", kArenaCentre + Pos{6, 0});
  findCombatant(pet)->attack_delay = 0;
  playTurn(pet);
  EXPECT_EQ(nextAction(pet), game.combat + 1);
}

}  // namespace
}  // namespace hollowmere
