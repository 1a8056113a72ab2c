/*
 * Tests `RoundCheck`, the upkeep of one round: natural healing, gear, periodic effects, animated
 * swords and the renewal of class buffs. `gainOf` runs one round and returns the change in health,
 * so the expected numbers are sums of everything that acts in it. `game.combat` is set by hand,
 * because healing depends on whether a fight is on and at which tick.
 */
#include "combat/fight/upkeep.h"

#include "combat/fight/combatants.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "shell/store/stats.h"
#include "support/fight_test.h"

namespace hollowmere {
namespace {

class UpkeepTest : public FightTest {
 protected:
  // The change of a wounded combatant's health in one round.
  static int gainOf(CombatantId id) {
    // A combatant at full health could not show any healing, so it is wounded first. One that is
    // already hurt is left as it is.
    if (health(id) == kFullHealth) dealDamage(500, id);
    const int before = health(id);
    RoundCheck();
    return health(id) - before;
  }
};

TEST_F(UpkeepTest, RestHealsUnlessAFightWasNearOrAWoundFesters) {
  const CombatantId pet = givePet();
  EXPECT_EQ(gainOf(kPlayer), 67);
  // Within two cells of a recent fight neither the player nor the pet recovers.
  game.noregen_xy = {kArenaCentre, 2};
  EXPECT_EQ(gainOf(kPlayer), 0);
  EXPECT_EQ(gainOf(pet), 0);
  game.noregen_xy = {};
  buff(kPlayer, "DOT-4-4");
  EXPECT_EQ(gainOf(kPlayer), -4);
  // The player's wound stops only the player's rest; the pet goes on healing.
  EXPECT_EQ(gainOf(pet), 101);
}

TEST_F(UpkeepTest, InAFightThePlayerHealsEveryFifthRoundAndATrollWheneverItStoodStill) {
  foe();
  setStat("level", 25);
  game.combat = 40;
  EXPECT_EQ(gainOf(kPlayer), 0);
  game.combat = 50;
  EXPECT_EQ(gainOf(kPlayer), 3);
  game.combat = 60;
  setStatString("race", "Troll");
  game.pc_just_moved = true;
  EXPECT_EQ(gainOf(kPlayer), 0);
  // The round before has cleared `pc_just_moved`, so the same tick 60 now heals the troll, though
  // it would not heal others.
  EXPECT_EQ(gainOf(kPlayer), 3);
}

TEST_F(UpkeepTest, GearOfRegenerationAndInvigorationAddsItsAmountToEveryRound) {
  foe();
  // Tick 40 brings no natural healing, so the 5 comes from the ring's 2 and the boots' 3 alone.
  game.combat = 40;
  wear(ItemType::Ring, {EffectType::StatBonus, "REGEN", "2"});
  wear(ItemType::Boots, {EffectType::Passive, "REGEN", "3"});
  wear(ItemType::Gloves, {EffectType::StatBonus, "STAMINA_REGEN", "2"});
  wear(ItemType::Headgear, {EffectType::Passive, "STAMINA_REGEN", "0"});
  setStat("c_stamina", 0);
  EXPECT_EQ(gainOf(kPlayer), 5);
  EXPECT_EQ(getStat("c_stamina"), 3);

  game.combat = 0;
  EXPECT_EQ(gainOf(kPlayer), 67 + 5);
}

TEST_F(UpkeepTest, PeriodicEffectsGrowWithTheLevelOfTheirRow) {
  const CombatantId mob = foe("level = 12, mob_effect = 'REGENERATION-100'");
  buff(mob, "REGENERATION-20-0-4,DOT-3-3-5");
  // The last number of an effect is the levels needed per extra point. At level 12 the
  // regeneration is 20 + 12 / 4 = 23 and the damage 3 + 12 / 5, rounded down, = 5. With the kind's
  // own 100 that makes 118.
  EXPECT_EQ(gainOf(mob), 100 + 23 - 5);
}

// The first monster stands two cells off and is spared. The second stands beside the player and
// loses 15 in the round.
TEST_F(UpkeepTest, AnAnimatedSwordStrikesOnlyANeighbour) {
  foe("", kArenaCentre + Pos{2, 0});
  buff(kPlayer, "ANIMATED_SWORD,AUTOHIT,EASYCRIT-20");
  RoundCheck();
  EXPECT_EQ(timesLogged("You automatically hit."), 0);
  EXPECT_EQ(gainOf(foe()), -15);
}

TEST_F(UpkeepTest, OnlyTheActiveSongAndLevelBuffsOfAKnownClassSkillAreRenewed) {
  const struct {
    const char* effect;
    bool known;
    int active;
    bool lasts;
  } cases[] = {{"SONG", true, 1, true},
               {"SONG", true, 0, false},
               {"STANCE", false, 1, false},
               {"LEVELBUFF", true, 0, true},
               {"STEALTH", true, 0, true}};
  for (const auto& row : cases) {
    const SkillId id = skill(row.effect);
    addContent("INSERT INTO class_skills VALUES ('Warrior', '" + id + "', 9)");
    // Drops the loaded class content, so that the row just inserted is read.
    game.class_content.reset();
    if (row.known) addSkill(id);
    setBuff(id, 2, kPlayer, 0, row.active);
    // The buff is set for 2 and five rounds go by, so it can only still be there if it was renewed
    // on the way.
    for (int round = 0; round < 5; ++round) RoundCheck();
    EXPECT_EQ(hasBuff(id), row.lasts) << row.effect << row.active;
  }
}

TEST_F(UpkeepTest, APetsAnimatedSwordSparesItsOwnSide) {
  buff(givePet(), "ANIMATED_SWORD,AUTOHIT");
  // The only monster is kept at a distance, so a blow in this round could only hit the pet's own
  // side.
  foe("", kArenaCentre + Pos{2, 0});
  RoundCheck();
  EXPECT_EQ(timesLogged("Goblin hits"), 0);
}

}  // namespace
}  // namespace hollowmere
