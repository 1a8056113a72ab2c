/*
 * Scripts the dice, has a loot maker build an item and compares a one-line summary of the whole
 * item with the expected text. A case pairs a maker with the rolls it asks for, in order, and
 * expectItems also fails when some are left over, so a change in the number or order of rolls
 * shows up here. The tests of what can turn up leave the dice alone and gather the types or names
 * of many items in a set. Level, difficulty, skills, classes and the action mode are set first, as
 * the makers read them.
 */
#include <deque>
#include <functional>
#include <set>

#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "items/loot/armor.h"
#include "items/loot/consumables.h"
#include "items/loot/item_tables.h"
#include "items/loot/weapons.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;
using enum ItemType;

// Rolls of 1 to 100 with a plain meaning.
constexpr int kKeep = 50;  // Leaves a power or a strength as it is.
// A low roll brings an effect and a high one none. The roll is used up even at power 0, where no
// effect follows.
constexpr int kMagic = 1;
constexpr int kPlain = 100;
// After this roll a script ends, while kTwoEffects must be followed by the rolls for the second
// effect.
constexpr int kOneEffect = 1;
constexpr int kTwoEffects = 100;

class ItemMakersTest : public ItemTest {
 protected:
  struct Case {
    std::function<ItemId()> make;
    std::deque<int> rolls;
    // The bar before the effects is there even when the item has none, hence the texts that end in
    // one.
    const char* expected;
  };

  static void expectItems(const std::vector<Case>& cases) {
    for (const Case& row : cases) {
      // Replaces the whole script, so rolls left over by a failed case cannot spill into the next
      // one.
      game.random.scripted = row.rolls;
      EXPECT_EQ(summaryOf(row.make()), row.expected);
      // A maker that skips a roll could still give the right text, and only the leftover would
      // betray it.
      EXPECT_TRUE(game.random.scripted.empty()) << row.expected;
    }
  }

  // Draws until a rare type is all but sure to turn up: with even dice, one of chance 1 in 500 is
  // missing after 4000 draws in about one run of 3000.
  static std::set<ItemType> typesOf(ItemId (*make)(int), int level) {
    std::set<ItemType> types;
    for (int count = 0; count < 4000; ++count) types.insert(itemInfo(make(level)).item_type);
    return types;
  }

  // Fewer draws do for the names within one kind: a name of chance 1 in 100 is missing after 600
  // draws about once in 400 runs.
  static std::set<std::string> namesOf(ItemId (*make)(int), int level) {
    std::set<std::string> names;
    for (int count = 0; count < 600; ++count) names.insert(itemInfo(make(level)).name);
    return names;
  }
};

// The first roll picks the weapon within its subtype (2 a long sword, 4 a great sword), the second
// its power, the third whether it gets an effect. At level 9 an 8 still brings one and a 9 does
// not. An effect adds half to the price: a plain +3 costs 1500, a Sharpened one 2250.
TEST_F(ItemMakersTest, Weapons) {
  const auto slashing = [](int level) {
    return [level] { return getWeapon(level, WeaponType::Slashing); };
  };
  expectItems({
      {slashing(1), {2, kKeep, kMagic}, "Long Sword|sword0.png|25 gp|1-8 d10 h0 p1|"},
      {slashing(9),
       {4, kKeep, 9},
       "+3 Great Sword|gsword3.png|1500 gp|7-17 d14 h3 p5|4:MAGICWEAPON=3"},
      {slashing(9),
       {2, kKeep, 8, kKeep, 46, kTwoEffects, kKeep, 90},
       "+3 Sharpened Long Sword|sword3.png|2250 gp|4-13 d10 h3 p4|4:MAGICWEAPON=3 6:SHARP=0"},
      {slashing(2),
       {2, kKeep, kMagic, kKeep, 71, kOneEffect},
       "+1 Defender Long Sword|sword1.png|375 gp|2-9 d10 h1 p4|4:MAGICWEAPON=1 6:DEFENDER=0"},
      {slashing(13),
       {2, kKeep, kMagic, kKeep, 77, 96, kKeep, 21},
       "+4 Elemental Long Sword|sword4.png|5250 gp|5-12 d10 h4 p5|"
       "4:MAGICWEAPON=4 5:FIRE=1d9 5:COLD=1d3 5:AIR=1d3"},
      {slashing(5),
       {2, kKeep, kMagic, kKeep, 91, 81, kOneEffect},
       "+2 Long Sword of Health|sword2.png|1125 gp|3-10 d10 h2 p3|4:MAGICWEAPON=2 1:base_hp=10"},
      {[] { return getWeapon(5, WeaponType::Ranged); },
       {2, kKeep, kMagic, kKeep, 71, kOneEffect},
       "+2 Magical Long Bow|bowlong2.png|1125 gp|3-10 d16 h2 p2|4:MAGICWEAPON=2 5:MAGICAL=1d2"},
  });
}

TEST_F(ItemMakersTest, StaffsAndSymbols) {
  const auto holySymbol = [] { return getHolySymbol(5); };
  expectItems({
      {holySymbol, {kKeep, kPlain}, "+2 Cedar Holy Symbol|symbol2.png|750 gp||1:PRAYER=2"},
      {holySymbol,
       {kKeep, kMagic, 1, 2, kTwoEffects, 90},
       "+2 Holy Symbol of Fire|symbol2.png|1125 gp||1:PRAYER=2 9:DAMAGEBONUS_FIRE=20 3:REGEN=1"},
  });
  // At a middle roll, level 12 gives power 3 on difficulty 0 but 7 on difficulty 1.
  setStat("difficulty", 1);
  expectItems({{[] { return getMageStaff(12); },
                {kKeep, kPlain},
                "+7 Mage Staff|mstaff5.png|15000 gp|8-13 d8 h7 p0|1:MAGIC=7 4:MAGICWEAPON=7"}});
}

// Armor rolls its power before the piece, a shield the piece before its power, so the scripts are
// not interchangeable. At level 1 the power is 0, and kMagic then adds nothing.
TEST_F(ItemMakersTest, ArmorShieldsAndRobes) {
  const auto plate = [] { return getArmor(1, ArmorClass::Plate); };
  const auto chain = [] { return getArmor(5, ArmorClass::Chain); };
  const auto robes = [] { return getRobes(13); };
  expectItems({
      {plate, {kKeep, 5, kMagic}, "Plate Armor|platemail0.png|650 gp|a7 r20|"},
      {plate, {kKeep, 6, kMagic}, "Full Plate|platemail_f0.png|900 gp|a8 r20|"},
      {chain, {kKeep, 1, kPlain}, "+2 Chainmail|chainmail2.png|975 gp|a7 r16|"},
      {chain,
       {kKeep, 1, kMagic, 35, kTwoEffects, 35},
       "+2 Chainmail of Health|chainmail2.png|1350 gp|a7 r16|1:base_hp=10"},
      {[] { return getShield(1); }, {1, kKeep, kMagic}, "Tower Shield|tshield0.png|100 gp|b3 d16|"},
      {[] { return getShield(2); },
       {2, kKeep, kMagic, 9, kOneEffect},
       "+1 Shield of Protection|sshield1.png|375 gp|b2 d12|1:PROTECTION=1"},
      {robes, {kKeep, kPlain}, "+4 Robes|robes4.png|100 gp|a4 r8|"},
      {robes, {kKeep, kMagic, 1}, "+4 Robes of Shielding|robes4.png|5250 gp|a4 r20|"},
      {robes,
       {kKeep, kMagic, 2, 2, 45, kOneEffect},
       "+4 Robes of Energy|robes4.png|5250 gp|a4 r8|1:stamina_bonus=6"},
  });
}

TEST_F(ItemMakersTest, Accessories) {
  const auto head = [] { return getHead(5); };
  expectItems({
      {head, {kKeep, 2, 6, 51}, "Helm|helm5.png|750 gp||3:NOCRIT=0"},
      {head,
       {kKeep, 1, 50, 25},
       "Wizard Hat of +2 Energy|wizard_hat.png|1125 gp||1:stamina_bonus=4"},
      {[] { return getBack(9); },
       {kKeep, 4},
       "Cloak of Protection|cloak3.png|2250 gp||3:PROTECTION=2"},
      {[] { return getHands(0); },
       {kKeep, 5, 15},
       "Gloves of +5 Health|glove1.png|375 gp||1:base_hp=5"},
      {[] { return getFeet(0); }, {kKeep, 4}, "Boots of Speed|boots1.png|375 gp||3:HASTE=0"},
  });
  // The 45000 below is one and a half times 30000, the price of an item of power 8, which this
  // difficulty puts within reach.
  setStat("difficulty", 1);
  expectItems({{[] { return getRing(30); },
                {kKeep, 15, 14, 3},
                "Ring of +80% Cold Resistance|ring5.png|45000 gp||9:RESIST_COLD=80"}});
}

TEST_F(ItemMakersTest, SkillsMakeBowsAndGauntletsLikelier) {
  const auto weaponOnRoll16 = [] {
    // Scripted anew for each call, since the call before has eaten the rolls. The same 16 must
    // lead to three different weapons.
    game.random.scripted = {16, 1, 1};
    return itemInfo(getWeapon(0));
  };
  EXPECT_TRUE(weaponOnRoll16().can_parry);
  addSkill("handtohand");
  EXPECT_TRUE(weaponOnRoll16().is(WeaponType::HandToHand));
  removeSkill("handtohand");
  addSkill("ranged");
  EXPECT_TRUE(weaponOnRoll16().is(HeldType::Bow));
}

// The matcher wants the exact set, so a type too many fails as well as one missing. From level 2
// to 3 weapons, held items, armor and shields give way to wands and accessories.
TEST_F(ItemMakersTest, WhatIsFoundDependsOnTheDepth) {
  EXPECT_THAT(typesOf(getRandomMinorItem, 2),
              UnorderedElementsAre(HealingPotion, Scroll, Potion, Weapon, Held, Armor, Shield));
  EXPECT_THAT(typesOf(getRandomMinorItem, 3),
              UnorderedElementsAre(HealingPotion, Scroll, Potion, Wand, Headgear, Cloak, Gloves,
                                   Boots, Ring));
  EXPECT_THAT(namesOf(getPotion, 2), Not(Contains("Potion of Loss")));
  EXPECT_THAT(namesOf(getPotion, 3), Contains("Potion of Loss"));
  EXPECT_EQ(namesOf(getScroll, 4).size(), 8U);
  EXPECT_EQ(namesOf(getScroll, 5).size(), 10U);
}

// Without a class level shields are among the loot; one level of Mage leaves them out.
TEST_F(ItemMakersTest, ClassLootSuitsTheClassesHeld) {
  EXPECT_THAT(typesOf(getClassItem, 5), Contains(Shield));
  raiseClassLevel("Mage");
  EXPECT_THAT(typesOf(getClassItem, 5),
              UnorderedElementsAre(Weapon, Armor, Headgear, Cloak, Gloves, Boots, Ring));
}

TEST_F(ItemMakersTest, ActionModeAndLuckyStockRaiseTheLevel) {
  const auto shieldPower = [](auto make, std::deque<int> rolls) {
    // This tail only fits a shield: 2 takes the small one, kKeep leaves the power to the level and
    // kPlain declines an effect. The rolls in front must therefore lead to a shield.
    rolls.insert(rolls.end(), {2, kKeep, kPlain});
    game.random.scripted = rolls;
    return itemInfo(make()).power;
  };
  const auto loot = [] { return getRandomItem(1); };
  EXPECT_EQ(shieldPower(loot, {81, 76}), 0);
  game.qv2_action = true;
  EXPECT_EQ(shieldPower(loot, {81, 76}), 1);

  setStat("level", 4);
  // Action mode is still on here. The second roll is the stock's luck: 13 leaves power 1, 10 lifts
  // it to 3, and 11 asks for one more roll, which with a 15 brings it to 5.
  EXPECT_EQ(shieldPower(getCombatStoreItem, {81, 13}), 1);
  EXPECT_EQ(shieldPower(getCombatStoreItem, {81, 10}), 3);
  EXPECT_EQ(shieldPower(getCombatStoreItem, {81, 11, 15}), 5);
}

}  // namespace
}  // namespace hollowmere
