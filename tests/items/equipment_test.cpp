/*
 * Checks who may wear what, and what putting an item on or taking it off does to the slots, the
 * bag and the player's stats. canEquip() answers with a refusal, or an empty string when the item
 * is allowed, and may log a warning on the way; wear() and wearFromBag() make the change. What is
 * displaced goes to the bag, except the fist, which stands in for an empty right hand. Stats and
 * effects must match what is worn after each change.
 */
#include "items/equipment.h"

#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using EquipmentTest = ItemTest;

TEST_F(EquipmentTest, EachKindOfItemAsksForItsSkill) {
  const struct {
    ItemId item;
    const char* skill;
    const char* refusal;
  } cases[] = {
      {sword(), "slashing", "This weapon requires slashing skill."},
      {staff(), "staffs", "This weapon requires magical staffs skill."},
      {bow(), "ranged", "This weapon requires ranged skill."},
      {shield(), "block", "Equipping a shield requires the block skill."},
      {armor(ArmorClass::Leather), "leather", "This armor requires leather skill."},
      {armor(ArmorClass::Chain), "chain", "This armor requires chain skill."},
      {armor(ArmorClass::Plate), "plate", "This armor requires plate skill."},
  };
  for (const auto& kind : cases) {
    // Removed first, because the character may already have the skill; it is then left in place
    // when the next case starts.
    removeSkill(kind.skill);
    EXPECT_EQ(canEquip(kind.item), kind.refusal);
    addSkill(kind.skill);
    EXPECT_EQ(canEquip(kind.item), "");
  }
}

TEST_F(EquipmentTest, TwoHandsAndAShieldExcludeEachOtherButAMissingSkillComesFirst) {
  // The symbol counts as a shield for this rule, although the character does not yet have the
  // block skill.
  wear(symbol());
  EXPECT_EQ(canEquip(greatSword()), "You have a shield equipped.");
  removeSkill("slashing");
  EXPECT_EQ(canEquip(greatSword()), "This weapon requires slashing skill.");

  // canEquip() has just refused a great sword for want of the skill, yet wear() puts one on, so
  // the rules are enforced by asking canEquip() beforehand.
  wear(greatSword());
  EXPECT_EQ(canEquip(shield()), "Equipping a shield requires the block skill.");
  addSkill("block");
  EXPECT_EQ(canEquip(shield()), "You have a two-handed weapon equipped.");
}

TEST_F(EquipmentTest, ATwoHandedWeaponSendsTheBowIntoTheBag) {
  const ItemId club = itemInSlot(Slot::RightHand);
  const ItemId slung = wear(bow());
  const ItemId weapon = greatSword();
  // A bow in the left hand is no obstacle, whereas a shield there would be refused. Wearing the
  // weapon empties both hands, the club entering the bag before the bow.
  EXPECT_EQ(canEquip(weapon), "");
  wear(weapon);
  EXPECT_EQ(itemInSlot(Slot::LeftHand), kNoItem);
  EXPECT_THAT(bagIds(), ElementsAre(club, slung));
}

TEST_F(EquipmentTest, AVampireShunsHolinessAndSunlight) {
  const ItemId item = sword();
  addItemEffect(item, EffectType::WeaponDamage, "HOLY", 1);
  EXPECT_EQ(canEquip(item), "");
  setStatString("race", "Vampire");
  EXPECT_EQ(canEquip(item), "You cannot wield holy weapons.");
  // The sword is now both holy and sunlit, and the sunlight refusal is the one reported.
  addItemEffect(item, EffectType::WeaponDamage, "LIGHT", 1);
  EXPECT_EQ(canEquip(item), "You cannot wield sunlight weapons.");
}

TEST_F(EquipmentTest, MagesAndBrawlersAreWarnedOfShieldsAndHeavyArmor) {
  const std::string casting = "You may have difficulty casting spells while wielding the Shield";
  raiseClassLevel("Mage");
  // Called for its log alone. Without the block skill the shield is refused, and a refused item
  // brings no warning about spells.
  canEquip(shield());
  EXPECT_THAT(statusLog(), testing::Not(Contains(casting)));
  addSkill("block");
  canEquip(shield());
  EXPECT_EQ(statusLog().back(), casting);

  AddItemToSlot(Slot::RightHand, kFist);
  canEquip(armor(ArmorClass::Chain));
  EXPECT_EQ(statusLog().back(), "Your hand-to-hand damage will be lower while wearing Mail");
}

TEST_F(EquipmentTest, TheFistNeverEntersTheBag) {
  const ItemId club = itemInSlot(Slot::RightHand);
  unequipItem(club);
  // Taking the club off leaves the hand empty, and this call puts the fist there.
  checkEquippedWeapon();
  unequipItem(kFist);
  EXPECT_EQ(itemInSlot(Slot::RightHand), kFist);
  EXPECT_THAT(bagIds(), ElementsAre(club));
  // The club goes back and the bag ends up empty, so the displaced fist was not stored.
  EXPECT_TRUE(wearFromBag(club));
  EXPECT_THAT(bagIds(), IsEmpty());
}

TEST_F(EquipmentTest, WornEffectsAddUpAndGoWithTheItems) {
  const int strength = getStat("str");
  const ItemId band = ring();
  const ItemId mail = armor(ArmorClass::Plate);
  addItemEffect(band, EffectType::StatBonus, "str", 2);
  addItemEffect(band, EffectType::Passive, "PROTECTION", 3);
  addItemEffect(mail, EffectType::StatBonus, "str", 1);
  addItemEffect(mail, EffectType::StatBonus, "PROTECTION", 2);
  wear(band);
  wear(mail);
  // Two from the ring and one from the plate.
  EXPECT_EQ(getStat("str"), strength + 3);
  EXPECT_EQ(getStat("armor_delay"), 2);
  // The largest single value is 3 and the total 3 + 2 = 5; both count the passive effect and the
  // stat bonus of that name, though their types differ. In game.pc_effects the name stands only
  // once.
  EXPECT_EQ(getMaxItemEffect("PROTECTION"), 3);
  EXPECT_EQ(getTotalItemEffect("PROTECTION"), 5);
  EXPECT_THAT(game.pc_effects, ElementsAre("PROTECTION"));

  unequipItem(band);
  // The chain mail pushes the plate into the bag, so the plate's strength and effects go without
  // an explicit unequipItem().
  wear(armor(ArmorClass::Chain));
  EXPECT_EQ(getStat("str"), strength);
  EXPECT_EQ(getStat("armor_delay"), 1);
  EXPECT_THAT(game.pc_effects, IsEmpty());
  EXPECT_THAT(bagIds(), ElementsAre(band, mail));
}

TEST_F(EquipmentTest, WeaponDelaysPassOnUnlessTheyAreToBeKept) {
  const auto delayOf = [](ItemId item) {
    return getSQLValue("next_offense", "items", "item_id=?", item).toInt();
  };
  const ItemId club = itemInSlot(Slot::RightHand);
  db().exec("UPDATE items SET next_offense=7 WHERE item_id=?", club);
  const ItemId blade = wear(sword());
  // The 7 moves from the club to the sword and the club is left with 0, so a change of weapon does
  // not shorten the wait.
  EXPECT_EQ(delayOf(blade), 7);
  EXPECT_EQ(delayOf(club), 0);
  // With Keep the club returns to the hand and the sword takes its 7 into the bag.
  wearFromBag(club, WeaponDelays::Keep);
  EXPECT_EQ(delayOf(blade), 7);
}

}  // namespace
}  // namespace hollowmere
