/*
 * Checks the stored records of items and their effects: creation, lookup, merging, identification,
 * charges and deletion. Items are handled by id throughout, so lookups must also cope with an id
 * whose item is gone. Using an item draws on its charges and may identify its kind or delete it.
 */
#include "items/item_record.h"

#include "items/loot/consumables.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using ItemRecordTest = ItemTest;

TEST_F(ItemRecordTest, NewTablesHoldOnlyTheFistAndKnowThePortalScroll) {
  give(getPotion(1));
  // Creating the tables again discards the potion just given, both from the bag and from the items
  // table.
  createItemTables();

  EXPECT_TRUE(bagItems().empty());
  EXPECT_EQ(getSQLCount("items"), 1);
  EXPECT_EQ(getSQLCount("item_effects"), 0);
  const Item fist = itemInfo(kFist);
  EXPECT_EQ(fist.name, "Fist");
  EXPECT_TRUE(fist.is(WeaponType::HandToHand));
  EXPECT_FALSE(fist.can_parry);
  EXPECT_EQ(getItemName(getPortalScroll()), "Scroll of Portal");
}

TEST_F(ItemRecordTest, ARangedWeaponIsHeldInTheLeftHandAndPierces) {
  const ItemId item = addWeapon({.name = "Ranger's Bow", .subtype = WeaponType::Ranged});
  EXPECT_TRUE(itemInfo(item).is(HeldType::Bow));
  EXPECT_EQ(itemSlot(itemInfo(item).item_type), Slot::LeftHand);
  // The subtype given was Ranged, but the type reported for the weapon is Piercing.
  EXPECT_EQ(getWeaponType(item), WeaponType::Piercing);
}

TEST_F(ItemRecordTest, AStaleIdNeverComesToMeanAnotherItem) {
  const ItemId gone = getWand();
  deleteItem(gone);
  // If ids were reused, an old reference to the wand would now find the ring. Lookups on the dead
  // id give "None" and "0" instead of failing.
  EXPECT_NE(ring(), gone);
  EXPECT_FALSE(itemInfo(gone).exists());
  EXPECT_EQ(getItemPowerID(gone), "None");
  EXPECT_EQ(itemEffectNumber(gone, "FIRE"), "0");
}

TEST_F(ItemRecordTest, EffectsOfOneNameMerge) {
  const struct {
    const char* old;
    const char* name;
    const char* added;
    // A flat number widens the die, so 1d4 and 1 make 1d5, and two dice add their sides. A merged
    // effect keeps the old type. ELEMENTAL spreads over three elements: it joins the FIRE already
    // there and adds COLD and AIR under its own type.
    const char* expected;
  } cases[] = {
      {"1d6", "FIRE", "1d4", "5:FIRE=1d10"},
      {"1d4", "FIRE", "1", "5:FIRE=1d5"},
      {"2", "FIRE", "1d4", "5:FIRE=1d6"},
      {"3", "FIRE", "2", "5:FIRE=5"},
      {"1d4", "ELEMENTAL", "1d2", "5:FIRE=1d6 9:COLD=1d2 9:AIR=1d2"},
  };
  for (const auto& merge : cases) {
    const ItemId item = sword();
    addItemEffect(item, {EffectType::WeaponDamage, "FIRE", merge.old});
    addItemEffect(item, {EffectType::Percentage, merge.name, merge.added});
    EXPECT_EQ(effectsOf(item), merge.expected);
  }
}

TEST_F(ItemRecordTest, UsingAWandIdentifiesItsKindAndTheLastChargeTakesIt) {
  scriptRolls({1, 3, 2, 1, 3, 1});
  const ItemId wand = give(getWand());
  const ItemId twin = getWand();
  const ItemId other = getWand();
  EXPECT_EQ(getItemName(twin), "an unidentified wand");

  itemUsed(wand);
  itemUsed(wand);
  // The wand starts with three charges, so two uses leave one.
  EXPECT_EQ(itemCharges(wand), 1);
  EXPECT_EQ(getItemName(twin), "Wand of Missiles");
  EXPECT_FALSE(isIdentified(other));

  itemUsed(wand);
  EXPECT_FALSE(itemInfo(wand).exists());
  EXPECT_FALSE(isInBag(wand));
}

TEST_F(ItemRecordTest, EquipmentOutlastsItsChargesAndEndlessChargesStay) {
  const ItemId spent = ring();
  const ItemId endless = ring();
  addItemEffect(spent, {.type = EffectType::Use, .name = "s_bless", .charges = 1});
  // A count of 99 is not used up, while the other ring loses its only charge and stays as an
  // ordinary ring.
  addItemEffect(endless, {.type = EffectType::Use, .name = "s_bless", .charges = 99});
  itemUsed(spent);
  itemUsed(endless);
  EXPECT_TRUE(itemInfo(spent).exists());
  EXPECT_FALSE(isUsable(spent));
  EXPECT_EQ(itemCharges(endless), 99);
}

}  // namespace
}  // namespace hollowmere
