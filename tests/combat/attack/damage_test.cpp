/*
 * Checks how the damage of a blow is worked out: first the attacker's bonuses and critical hits,
 * then what the target's resistances, armour and magic shields take off, and last the bounds of
 * health and energy. The tests set up fighters, skills and buffs through the fixture and compare
 * exact figures, so rounding is part of what they pin down. Rolls are passed in or queued where
 * the result depends on them.
 */
#include "combat/attack/damage.h"

#include "combat/attack/damage_formula.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "shell/store/stats.h"
#include "support/fight_test.h"

namespace hollowmere {
namespace {

using DamageTest = FightTest;

// A critical hit adds half: 10 becomes 15. A skill's own range replaces the attacker's 10, and its
// minimum counts when the maximum is lower, hence 3; with WEAPON_ATTACK the two add up, but the
// critical touches only the weapon's part: 15 + 3 = 18. WEAPONDAMAGEBUFF drops out of a fire blow:
// 10 + 3 + 4 = 17 against 10 + 3 = 13.
TEST_F(DamageTest, BonusesApplyInOrderToWhatCameBefore) {
  // The attacker is a monster of level 7 that deals 10.
  const struct {
    const char* effect;
    const char* columns;
    const char* ownBuff;
    int damage;
    // Rows that give no roll use 10, which is no critical hit.
    int roll = 10;
  } cases[] = {
      {"", "", "", 15, 20},
      {"EASYCRIT-2,CRITBONUS-50", "", "", 18, 18},
      {"", "min_damage = 3, max_damage = 1", "", 3},
      {"WEAPON_ATTACK", "min_damage = 3, max_damage = 3", "", 18, 20},
      {"DAMAGE_PER_LEVEL-3", "", "", 30},
      {"DAMAGE_PER_LEVEL-0,ITEM_PER_LEVEL-2", "", "", 10},
      {"LVLBONUS-2-3,BONUSDAMAGE-50", "", "", 21},
      {"BONUSDAMAGE-1,MINUSDAMAGE-1", "", "", 11},
      {"", "", "DAMAGEBUFF-1-1-3,WEAPONDAMAGEBUFF-4", 17},
      {"", "damage_type = 'FIRE'", "DAMAGEBUFF-1-1-3,WEAPONDAMAGEBUFF-4", 13},
      {"", "", "ROLLING_DAMAGE,COMBO,BONUSDAMAGE_BUFF-50", 24},
      {"TAKE_ADVANTAGE,BONUSDAMAGE-20", "", "ADVANTAGE", 16},
  };
  const CombatantId mob = foe("level = 7");
  for (const auto& row : cases) {
    removeBuffsOf(mob);
    buff(mob, row.ownBuff, 3);
    EXPECT_EQ(getAttackDamage({mob, kPlayer, skill(row.effect, row.columns)}, row.roll), row.damage)
        << row.effect << row.ownBuff;
  }
  // The last row gave the monster this buff, and nothing in the loop has removed buffs since, so
  // the strike itself must have spent it. The ADVANTAGE row has to stay last for this check to
  // mean anything.
  EXPECT_FALSE(hasBuffEffect("ADVANTAGE", mob));
}

TEST_F(DamageTest, AHelmOfNoCriticalsSparesItsWearerButNotItsWearersFoes) {
  const CombatantId mob = foe();
  const SkillId easy = skill("EASYCRIT-2");
  wear(ItemType::Headgear, {EffectType::Passive, "NOCRIT"});
  EXPECT_EQ(getAttackDamage({mob, kPlayer, ""}, 20), 10);
  // EASYCRIT-2 lowers the critical roll from 20 to 18, yet the helm still holds the blow to 10.
  EXPECT_EQ(getAttackDamage({mob, kPlayer, easy}, 18), 10);
  EXPECT_EQ(getAttackDamage({kPlayer, mob, ""}, 20), 15);
}

// Entries for the same type multiply: two of FIRE-50 leave 100, 50, 25, and two of FIRE-99 still
// leave 1, while a single FIRE-100 leaves 0. HOLY counts in full against the undead and by half,
// rounded up, against demons. MINUSARMOR-25 cuts the armour of 40 to 30, so 70 get through. The
// club meets CRUSHING_RESIST and not SLASHING_RESIST: (100 - 40) / 2 = 30. The last row shows that
// this resistance does nothing without armour_reduction to go with it.
TEST_F(DamageTest, TheTargetsNatureAndArmourHaveTheirSay) {
  // The player deals 100 with a club.
  const struct {
    const char* monster;
    const char* effect;
    std::string type;
    int damage;
  } cases[] = {
      {"mob_type = 'undead'", "HOLY-25", "", 125},
      {"mob_type = 'demon'", "HOLY-25", "", 113},
      {"resistance = 'FIRE-50,COLD-N25,FIRE-50'", "", "FIRE", 25},
      {"resistance = 'FIRE-50,COLD-N25'", "", "COLD", 125},
      {"resistance = 'FIRE-100'", "", "FIRE", 0},
      {"resistance = 'FIRE-99,FIRE-99'", "", "FIRE", 1},
      {"mob_type = 'humanoid', resistance = 'LIGHT-10'", "", "LIGHT", 70},
      {"mob_type = 'humanoid'", "", "LIGHT", 100},
      {"armor_reduction = 40", "", "DARK", 90},
      {"armor_reduction = 40", "", "MIND", 100},
      {"armor_reduction = 40", "", "ELECTRICITY", 100},
      {"armor_reduction = 40", "MINUSARMOR-25", "", 70},
      {"armor_reduction = 40, mob_effect = 'SLASHING_RESIST-90,CRUSHING_RESIST-50'", "", "", 30},
      {"mob_effect = 'CRUSHING_RESIST-50'", "", "", 100},
  };
  // Equal bounds take the damage die out of the sum.
  player().min_damage = player().max_damage = 100;
  for (const auto& row : cases) {
    const Strike strike{kPlayer, foe(row.monster),
                        skill(row.effect, "damage_type = '" + row.type + "'")};
    EXPECT_EQ(getAttackDamage(strike, 10), row.damage) << row.monster << row.type;
  }
}

TEST_F(DamageTest, DebuffsAndEnchantmentsWearResistancesDown) {
  const CombatantId mob = foe("resistance = 'FIRE-80,PHYSICAL-50'");
  buff(mob, "RESIST_DEBUFF-FIRE-50");
  buff(mob, "RD_FIRE", 5);
  // Together the two debuffs bring the fire resistance from 80 down to 10, so 90 of 100 get
  // through.
  EXPECT_EQ(damageWithType(mob, 100, "FIRE", true), 90);
  EXPECT_EQ(timesLogged("The goblin is hit with 90 "), 1);
  addItemEffect(getPrimaryWeapon(), EffectType::MagicWeapon, "MAGICWEAPON", 2);
  EXPECT_EQ(reduceDamage({kPlayer, mob, ""}, 100), 90);
  // This call names no attacker, so the enchantment on the player's weapon does not count and the
  // physical resistance is back at its full 50.
  EXPECT_EQ(damageWithType(mob, 100, kPhysical), 50);
}

TEST_F(DamageTest, ABlazeFeedsOnFiresAndABowBringsItsOwnDamage) {
  const CombatantId mob = foe();
  for (int fire = 0; fire < 3; ++fire) buff(mob, "DOT-1-1", 0, "damage_type = 'FIRE'");
  buff(mob, "DOT-1-1");
  // Each of the three fires adds 1 to the blow of 10 and is used up. The fourth DOT is not a fire,
  // so it adds nothing and is the one buff left.
  EXPECT_EQ(damageOf(kPlayer, mob, skill("BLAZE"), {10, 99}), 13);
  EXPECT_EQ(buffsOf(mob).size(), 1U);

  AddItemToSlot(Slot::LeftHand, addRangedWeapon("Bow", "bowlong0.png", 20, 20, 9, 0, 0));
  setStat("damage_bonus", 3);
  const SkillId shot = skill("RANGED", "skill_type = 'ranged', min_damage = 5, max_damage = 5");
  EXPECT_EQ(getAttackDamage({kPlayer, mob, shot}, 10), 27);
}

// At a power of 50 the pet deals half of 10 and takes double. The skill adds to the monster's
// melee blow, 11, and not to its spell, 10.
TEST_F(DamageTest, APetsPowerCutsBothWaysAndThePowerfulTakeMoreFromMelee) {
  const CombatantId pet = givePet(50);
  const CombatantId mob = foe();
  EXPECT_EQ(damageOf(pet, mob), 5);
  EXPECT_EQ(damageOf(mob, pet), 20);
  addSkill("powerful");
  EXPECT_EQ(damageOf(kPlayer, mob), 10);
  EXPECT_EQ(damageOf(mob, kPlayer), 11);
  EXPECT_EQ(damageOf(mob, kPlayer, skill("", "skill_type = 'magic'")), 10);
  // A power of 0 counts as no scaling at all, not as a pet that deals nothing.
  setStat("pet_power", 0);
  EXPECT_EQ(damageOf(mob, pet), 10);
}

// The monk's 25 is added to a resistance of 0 or more and leaves a weakness as it is: 20 becomes
// 45, but -50 stays -50.
TEST_F(DamageTest, ThePlayersResistanceComesFromRaceSkillsAndGear) {
  const struct {
    const char* race;
    const char* type;
    int plain;
    int asMonk;
  } cases[] = {{"Human", "LIGHT", 20, 45},     {"Human", "FIRE", 0, 25},
               {"Vampire", "LIGHT", -50, -50}, {"Vampire", "FIRE", -50, -50},
               {"Vampire", "COLD", 0, 25},     {"Troll", "FIRE", -33, -33}};
  for (const auto& row : cases) {
    setStatString("race", row.race);
    EXPECT_EQ(getPCResistance(row.type), row.plain) << row.race << row.type;
    addSkill("monkresist");
    EXPECT_EQ(getPCResistance(row.type), row.asMonk) << row.race << row.type;
    // Without this the next row's plain figure would already hold the monk's bonus.
    removeSkill("monkresist");
  }
  setStat("Lich", 1);
  buff(kPlayer, "RESIST_BUFF-ALL-10");
  addItemEffect(getPrimaryWeapon(), EffectType::Percentage, "RESIST_COLD", 95);
  EXPECT_EQ(getPCResistance("DARK"), 35);
  EXPECT_EQ(getPCResistance("LIGHT"), -40);
  // The enchantment's 95 and the buff's 10 already pass 100, where resistance is capped.
  EXPECT_EQ(getPCResistance("COLD"), 100);
}

TEST_F(DamageTest, MagicShieldsTakeTheirShareUntilTheyAreSpent) {
  const CombatantId mob = foe();
  // The shield can absorb 25 points. Fire is blocked in full and takes 20 of them. Of the next 20,
  // half would be blocked, but just 5 points are left, so 15 get through and the shield goes.
  const SkillId shield = buff(kPlayer, "SHIELD,SHIELD_ALL-50,SHIELD_FIRE-100", 25);
  EXPECT_EQ(reduceDamage({mob, kPlayer, skill("", "damage_type = 'FIRE'")}, 20), 0);
  EXPECT_EQ(reduceDamage({mob, kPlayer, ""}, 20), 15);
  EXPECT_EQ(statusLog().back(), "5 damage blocked by magic shield.");
  EXPECT_FALSE(hasBuff(shield));

  setBuff(shield, 10, kPlayer, 30);
  // ENVELOPE-3 makes the shield pay threefold: it blocks 10 of the 20 and loses 30, its whole
  // charge.
  EXPECT_EQ(reduceDamage({mob, kPlayer, skill("ENVELOPE-3")}, 20), 10);
  EXPECT_FALSE(hasBuff(shield));
}

TEST_F(DamageTest, HealthAndEnergyStayWithinTheirBounds) {
  const CombatantId mob = foe();
  EXPECT_EQ(healHP(kRegenerationStep, kPlayer), 0);
  damagePC(70);
  EXPECT_EQ(healHP(kRegenerationStep, kPlayer), 67);
  // The first step healed 67 of the 70 lost, so 3 are left to heal.
  EXPECT_EQ(healHP(kRegenerationStep, kPlayer), 3);
  damageMob(2, mob);
  // For a monster the result is the amount asked for, although just 2 points were missing; its
  // health still stops at the maximum.
  EXPECT_EQ(healHP(10, mob), 10);
  EXPECT_EQ(health(mob), kFullHealth);

  setStat("c_stamina", 5);
  EXPECT_EQ(useStamina(8), 5);
  EXPECT_EQ(getStat("c_stamina"), 0);
  useMobStamina(-5, mob);
  // The refund of 5 did not lift the monster above its 20, and a demand for 99 yields no more than
  // it has.
  EXPECT_EQ(useMobStamina(99, mob), 20);
}

}  // namespace
}  // namespace hollowmere
