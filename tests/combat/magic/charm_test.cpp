// A monster that a charm wins over changes sides and nothing more: the player's Action Mode and his
// target panel pass it by from that moment, his blows and spells reach it as they reach any pet of
// his, and what either side had laid on it runs its course.
#include <cstdint>

#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/fight/upkeep.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/attack_spells.h"
#include "combat/magic/casting.h"
#include "combat/magic/magic_test.h"
#include "combat/skills/known_skills.h"
#include "explore/action_mode.h"
#include "explore/position.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

class Charm : public MagicTest {
 protected:
  void SetUp() override {
    MagicTest::SetUp();
    addSkill("charm");
  }

  // A monster as the game ships it, in the fight.
  CombatantId shipped(std::string_view monster, Pos cell) {
    const CombatRecord before = player();
    const CombatantId mob = placeMob(monster, cell);
    player() = before;
    inCombatCheck(mob);
    return mob;
  }
  static CombatantId charm(CombatantId mob) {
    nextRolls({1});
    castCharm(kPlayer, mob, "charm");
    EXPECT_TRUE(isPet(mob));
    return mob;
  }

  static bool wounded(CombatantId id) { return health(id) < combatant(id).hp; }

  // The portrait of the target panel, "" when it is empty.
  std::string targetPortrait() const {
    for (const platform::Shown& image : images()) {
      if (image.box.x == 7 && image.box.y == 310) return image.name;
    }
    return "";
  }
};

TEST_F(Charm, TheNewPetStopsBeingTheTargetAndTheIdlePlayerLeavesItBe) {
  const CombatantId other = foe("speed = 0", kArenaCentre + Pos{3, 0});  // Out of reach.
  const CombatantId pet = shipped("goblin", kBeside);
  game.pc_last_target = pet;  // As the player's blows at it have left it.
  charm(pet);
  EXPECT_EQ(game.pc_last_target, 0);

  game.qv2_action = true;
  start_timer();
  wait(20'000);
  EXPECT_GT(game.combat, 50) << "the fight goes on";
  EXPECT_FALSE(wounded(pet));
  EXPECT_EQ(game.pc_last_target, other) << "a foe takes its place";
  EXPECT_EQ(targetPortrait(), combatant(other).file);
}

TEST_F(Charm, ThePlayersBlowsLinesConesAndAreasReachHisPetButNeverMakeItHisTarget) {
  spell("bolt", "AUTOHIT");
  spell("beam", "AUTOHIT,LINE");
  spell("fan", "AUTOHIT,CONE");
  spell("ball", "AUTOHIT,AOE-1");
  const SkillId sweep = skill("AUTOHIT,FLURRY");
  const SkillId blow = skill("AUTOHIT");
  const CombatantId far = fightDummyAt({2, 0});
  const CombatantId near = fightDummyAt({1, 1});
  const CombatantId pet = charm(shipped("kobold_spearman", kArenaCentre + Pos{3, 3}));
  const Pos apart = kBeside;             // Where a foe's spell may have thrown it, between the two.
  findCombatant(pet)->hp = kFullHealth;  // So that it outlives the blows.
  setMobHealth(pet, kFullHealth);
  const struct {
    std::string_view shape;
    platform::Callback attack;
    CombatantId struck;
  } attacks[] = {
      {"sweep", [&] { meleeAttack(0, kPlayer, near, sweep); }, near},
      {"line", [&] { magicAttack(kPlayer, far, "beam"); }, far},
      {"cone", [&] { magicAttack(kPlayer, far, "fan"); }, far},
      {"area", [&] { castGTAoE(kPlayer, combatant(far).pos, "ball"); }, far},
      {"area on his own cell", [&] { castGTAoE(kPlayer, game.adventurer, "ball"); }, kPlayer},
      {"blow at the pet", [&] { meleeCombat(pet, getButtonFromID(pet), blow); }, pet},
      {"bolt at the pet", [&] { magicCombat(kPlayer, pet, "bolt"); }, pet},
  };
  for (const auto& [shape, attack, struck] : attacks) {
    ASSERT_TRUE(isPet(pet)) << "the pet has died before: " << shape;
    findCombatant(pet)->pos = shape == "area on his own cell" ? game.adventurer : apart;
    run(attack);
    settle();
    EXPECT_TRUE(isHurt(struck)) << shape;
    EXPECT_TRUE(wounded(pet)) << shape;
    EXPECT_NE(game.pc_last_target, pet) << shape;
    for (const CombatantId id : {far, near}) setMobHealth(id, kFullHealth);
    setMobHealth(pet, kFullHealth);
    setStat("c_hp", kFullHealth);
  }
}

TEST_F(Charm, ACasterWonOverInTheMiddleOfACallLetsItGo) {
  const CombatantId other = fightDummyAt({-1, 0});
  const CombatantId caster = shipped("wizard_gravecaller", kBeside);
  setMobStamina(caster, 100);
  game.qv2_has_summoned = false;  // So that the call would surely bring its zombie.
  magicCombat(caster, caster, "m_raise_zombies");
  settle();
  ASSERT_EQ(combatantRow(caster)->queue.skill, "m_raise_zombies");

  charm(caster);
  const std::size_t monsters = game.lvl_mobs_index.size();
  game.pc_last_target = other;
  game.qv2_action = true;
  start_timer();
  wait(8'000);
  EXPECT_GT(game.combat, 30) << "the fight goes on";
  EXPECT_EQ(game.lvl_mobs_index.size(), monsters);
}

TEST_F(Charm, LeavesWhatWasLaidOnTheTwoWhoChangeSides) {
  // Poison, a daze, a pin and frost stacks, as the player's blows lay them, beside a war cry.
  const std::string_view harms[] = {"affliction", "skullcrack", "pinningshot", "frostbite"};
  const CombatantId first = shipped("goblin_chief", kBeside);
  for (const std::string_view harm : harms) setBuff(harm, 5, first);
  setBuff("m_war_cry", 5, first);
  charm(first);
  for (const std::string_view harm : harms) EXPECT_TRUE(hasBuff(harm, first)) << harm;
  EXPECT_TRUE(hasBuff("m_war_cry", first));

  // A monster's rend on the pet stays when a new pet makes it a foe again.
  const std::pair<std::string_view, platform::Callback> successors[] = {
      {"a charm", [&] { charm(shipped("goblin", kBeside)); }},
      {"the book's wolf", summonWolf_b},
  };
  for (const auto& [successor, makeIt] : successors) {
    const CombatantId former = petId();
    setBuff("m_rend", 5, former);
    makeIt();
    ASSERT_FALSE(isPet(former)) << successor;
    EXPECT_TRUE(hasBuff("m_rend", former)) << successor;
  }
}

TEST_F(Charm, APetThatThePlayersPoisonKillsDiesAsAPetAndEarnsHimNothing) {
  // As the player's blow laid it while the goblin was still his foe.
  const CombatantId pet = shipped("goblin", kBeside);
  setBuff("affliction", 5, pet);
  charm(pet);
  setMobHealth(pet, 1);
  endCombat();
  const std::int64_t xp = getStat64("xp");
  const std::int64_t score = getStat64("score");
  const int kills = getStat("kills");
  const Pos cell = combatant(pet).pos;
  const std::string dying = "The charmed " + monsterOf(pet).name + " has died.";
  for (int step = 0; step < 3 && hasPet(); ++step) RoundCheck();

  EXPECT_FALSE(hasPet());
  EXPECT_EQ(statusLog().back(), dying);
  EXPECT_EQ(getStat64("xp"), xp);
  EXPECT_EQ(getStat64("score"), score);
  EXPECT_EQ(getStat("kills"), kills);
  EXPECT_TRUE(specialsAt(cell, SpecialType::Container).empty()) << "no corpse and no loot";
}

}  // namespace
}  // namespace hollowmere
