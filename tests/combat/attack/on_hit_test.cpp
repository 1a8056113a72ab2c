/*
 * Checks what a blow sets off once it lands: extra weapon damage, healing, disruption, debuffs,
 * growing stacks, carried spells, reflections and monsters that split. Most tests strike through
 * damageOf and then read health, buffs or the log. The queued dice are used in a fixed order,
 * first the d20, then the two that do not matter here, then those of the on-hit effect, so a
 * change in the number of rolls shifts the rest.
 */
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "items/item_effects.h"
#include "shell/store/stats.h"
#include "support/fight_test.h"

namespace hollowmere {
namespace {

// Between an attack's d20 and its on-hit rolls come the damage die and the shift of its label.
constexpr int kAny = 1;

using OnHitTest = FightTest;

TEST_F(OnHitTest, WeaponEnchantmentsAddToStrikesButNotToSpells) {
  const CombatantId mob = foe();
  player().min_damage = player().max_damage = 25;
  addItemEffect(getPrimaryWeapon(), EffectType::WeaponDamage, "COLD", 4);
  addItemEffect(getPrimaryWeapon(), EffectType::Percentage, "VAMPIRIC", 10);
  damagePC(100);
  EXPECT_EQ(damageOf(kPlayer, mob), 29);
  // The tenth of 29 is healed as 3 points, so 97 of the 100 lost are still missing.
  EXPECT_EQ(health(kPlayer), kFullHealth - 97);
  EXPECT_EQ(damageOf(kPlayer, mob, skill("", "skill_type = 'meleespell'")), 25);
  buff(kPlayer, "BONUSDAMAGE_BUFF-50,WEAPON_DAMAGEADD-7-7");
  // The bonus of 50 per cent raises the weapon's 25 to 38 and the cold's 4 to 6, while the added 7
  // stays as it is.
  EXPECT_EQ(damageOf(kPlayer, mob), 38 + 6 + 7);

  // The last two rolls are the 2d4 of fire: 10 + 3 + 4 = 17.
  EXPECT_EQ(damageOf(foe("mob_effect = 'FIRE-2d4'"), kPlayer, "", {10, kAny, kAny, 3, 4}), 17);
}

// The chance here is 40: the skill's 30 and 5 for each of the two levels that the player is ahead.
// A roll of 40 therefore disrupts and 41 does not, and a queued ranged attack is left alone even
// by a 1.
TEST_F(OnHitTest, DisruptionNeedsItsRollAndASpellThatCanBeDisrupted) {
  const CombatantId mob = foe("level = 3");
  setStat("level", 5);
  const SkillId kick = skill("DISRUPT-30");
  const struct {
    std::string type;
    int roll;
    bool disrupted;
  } cases[] = {{"magic", 40, true}, {"magic", 41, false}, {"ranged", 1, false}};
  for (const auto& row : cases) {
    // The spell is queued anew for each row, because a disruption empties the queue.
    setQueuedSpell(mob, {.skill = skill("", "skill_type = '" + row.type + "'")});
    damageOf(kPlayer, mob, kick, {10, kAny, kAny, row.roll});
    EXPECT_EQ(combatantRow(mob)->queue.skill.empty(), row.disrupted) << row.type << row.roll;
  }
  EXPECT_EQ(timesLogged("You disrupt the goblin."), 1);
}

TEST_F(OnHitTest, DebuffsLastAsLongAsTheirTokensSay) {
  const CombatantId mob = foe();
  const std::pair<const char*, int> ticks[] = {
      {"CHANCE_TO_DAZE-50", 14}, {"ROOT", 50}, {"NODAMAGE,ONHIT_DEBUFF-2,KNOCKDOWN", 20}};
  for (const auto& [effect, duration] : ticks) {
    damageOf(kPlayer, mob, skill(effect), {10, kAny, kAny, 4, 4});
    EXPECT_EQ(buffsOf(mob).back().duration, game.combat + duration) << effect;
  }
  // The knockdown also holds back the monster's next action until the debuff has run out.
  EXPECT_EQ(nextAction(mob), game.combat + 20);
  // Two blows of 10 did harm; the third carries NODAMAGE and still leaves its debuff.
  EXPECT_EQ(health(mob), kFullHealth - 20);
}

TEST_F(OnHitTest, StacksGrowWithEveryHit) {
  const CombatantId mob = foe();
  const SkillId stacking = skill("ROLLING_DEBUFF-3,ONHIT_BUFF-4,ADVANTAGE");
  for (int hit = 0; hit < 3; ++hit, ++game.combat) damageOf(kPlayer, mob, stacking);
  EXPECT_EQ(getBuffValue1(stacking, mob), 3);
  EXPECT_EQ(buffsOf(mob).back().duration, 31);
  EXPECT_EQ(getBuffValue1(stacking, kPlayer), 3);

  const SkillId streak = skill("ROLLING_DAMAGE");
  // Every blow while the streak runs makes the next one stronger by 2, also when the later blows
  // do not use the skill that began it.
  EXPECT_EQ(damageOf(kPlayer, mob, streak), 10);
  EXPECT_EQ(damageOf(kPlayer, mob), 12);
  EXPECT_EQ(damageOf(kPlayer, mob), 14);
  EXPECT_EQ(buffsOf(kPlayer).back().duration, game.combat + 90);
  damageOf(kPlayer, mob, streak);
  EXPECT_EQ(getBuffValue1(streak), 2);
}

TEST_F(OnHitTest, TheAttackerFeedsOnTheBlow) {
  const CombatantId mob = foe("min_damage = 4, max_damage = 4");
  // The wound leaves room for the healing, which would otherwise be cut off at full health.
  damageMob(100, mob);
  useMobStamina(20, mob);
  setStat("c_stamina", 3);
  buff(mob, "HARMONY,HEALPERHITBUFF-10-10,SHADOW");
  // The 5 are the blow of 4 and the shadow's 1. Of the healing, 10 come from HEALPERHITBUFF and 2
  // from LIFEDRAIN, half of the 4.
  EXPECT_EQ(damageOf(mob, kPlayer, skill("LIFEDRAIN-50,DRAIN_ENERGY")), 5);
  EXPECT_EQ(statusLog().back(), "A shadow hits you for 1 damage.");
  EXPECT_EQ(health(mob), kFullHealth - 100 + 10 + 1 + 2);
  // The monster had nothing left, and ends with the 3 points of energy that the player had.
  EXPECT_EQ(combatant(mob).c_stamina, 3);
}

TEST_F(OnHitTest, AHitCanCarryASpell) {
  // EASYCRIT-20 turns any roll into a critical hit and AUTOHIT rules out a miss, so the bolt does
  // 20 + 10 = 30 whatever the dice say. Both carried skills must exist before the strike, as their
  // ids go into its effect.
  const SkillId bolt = skill("AUTOHIT,EASYCRIT-20", "min_damage = 20, max_damage = 20");
  const SkillId blessing = skill("BUFF-3");
  const SkillId strike = skill("ONHIT_CASTSPELL-" + bolt + ",ONHIT_CASTSELF-" + blessing);
  EXPECT_EQ(damageOf(kPlayer, foe(), strike), 10 + 30);
  EXPECT_TRUE(hasBuff(blessing));
}

// The blow does 10, so REFLECT-20 returns 2, but only from the next cell; RANGED_REFLECT returns
// its 1 at both distances. The shields of 40 and 100 answer the melee blow and neither of the
// spells.
TEST_F(OnHitTest, ReflectionsAnswerByDistanceAndDamageShieldsOnlyToMelee) {
  const SkillId spell = skill("", "skill_type = 'magic'");
  const struct {
    int distance;
    SkillId skill;
    int backlash;
  } cases[] = {{3, spell, 1}, {1, spell, 1 + 2}, {1, "", 1 + 2 + 40 + 100}};
  for (const auto& row : cases) {
    const CombatantId mob =
        foe("mob_effect = 'MOB_DAMAGE_SHIELD-100-100-FIRE'", kArenaCentre + Pos{row.distance, 0});
    buff(mob, "RANGED_REFLECT-1,REFLECT-20,DAMAGE_SHIELD-40-40");
    // Health is refilled so that the loss below is this row's backlash alone.
    setStat("c_hp", kFullHealth);
    damageOf(kPlayer, mob, row.skill);
    EXPECT_EQ(kFullHealth - health(kPlayer), row.backlash);
  }
}

// Before a victory a roll of 15 does not split the monster. On the next difficulty the same blow
// of 120 splits it on 15 but not on 16.
TEST_F(OnHitTest, AfterAVictoryTheBlowDecidesWhetherAMonsterSplits) {
  const CombatantId mob = foe("mob_effect = 'ONHIT_CLONE-1'");
  player().min_damage = player().max_damage = 120;
  damageOf(kPlayer, mob, "", {10, kAny, kAny, 15});
  setStat("difficulty", 1);
  damageOf(kPlayer, mob, "", {10, kAny, kAny, 16});
  EXPECT_EQ(game.lvl_mobs_index.size(), 1U);
  damageOf(kPlayer, mob, "", {10, kAny, kAny, 15});
  EXPECT_EQ(game.lvl_mobs_index.size(), 2U);
}

TEST_F(OnHitTest, APetThatSplitsWhenStruckBringsNoFoe) {
  const CombatantId pet = givePet(100, "mob_effect = 'ONHIT_CLONE-100'");
  const CombatantId mob = foe();
  const std::size_t before = game.lvl_mobs_index.size();
  for (int blow = 0; blow < 5; ++blow) damageOf(mob, pet);
  // The pet must have been hurt, or the unchanged number of foes would prove nothing.
  EXPECT_LT(health(pet), kFullHealth);
  EXPECT_EQ(game.lvl_mobs_index.size(), before);
}

}  // namespace
}  // namespace hollowmere
