/*
 * Orders items from the crafting shop, both directly and through its chain of buttons, and checks
 * the item, its cost and what is taken from the purse. An order names the piece, its quality, the
 * color of the stones and their number. Choosing these leads to makeitem and then to complete,
 * which pays, hands over the item and tries to put it on.
 */
#include "items/trade/crafting.h"

#include "items/screens/craft_screens.h"
#include "items/screens/shop_buttons.h"
#include "items/trade/recipes.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CraftingTest : public ItemTest {
 protected:
  // Needs 2800 gold and three red stones: 50 for the axe, 2000 for quality 4 and 250 for each
  // stone.
  void orderFlamingGreatAxe() {
    craftItem("weapon");
    for (const char* id :
         {"slashing", "craft1-gaxe-50", "craft2-4-2000", "craft3-red-3", "craft4-red-3"}) {
      press(id);
    }
  }
};

TEST_F(CraftingTest, OrdersGiveTheirItemsAtTheirCost) {
  // Quality 1 to 4 adds 0, 500, 1000 or 2000 to the cost, and the item's plus is one less than its
  // quality. The cloak pays nothing for quality but 350 a stone, so four stones make 25 + 1400 =
  // 1425.
  const struct {
    CraftOrder order;
    int cost;
    const char* expected;
  } cases[] = {
      {{"sword", 1, "none", 0}, 25, "Long Sword|sword0.png|25 gp|1-8 d10 h0 p1|"},
      {{"axe", 3, "none", 0}, 1025, "+2 Battle Axe|axe2.png|25 gp|4-12 d11 h2 p1|"},
      {{"sword", 1, "red", 1},
       275,
       "+0 Flaming Long Sword|sword0.png|25 gp|1-8 d10 h0 p1|5:FIRE=1"},
      {{"gaxe", 4, "red", 3},
       2800,
       "+3 Flaming Great Axe|gaxe3.png|1500 gp|8-21 d16 h3 p1|5:FIRE=1d4 4:MAGICWEAPON=3"},
      {{"bowlong", 3, "green", 2},
       1600,
       "+2 Poisonous Long Bow|bowlong2.png|750 gp|3-10 d16 h2 p0|5:POISON=1d2"},
      {{"mstaff", 4, "green", 1},
       2275,
       "+ 3 Mage Staff of Magic|mstaff3.png|1500 gp|6-11 d8 h3 p3|"
       "9:DAMAGEBONUS_MAGIC=10 4:MAGICWEAPON=3 1:MAGIC=3"},
      {{"leather", 2, "none", 0}, 525, "+1 Armor|leather1.png|25 gp|a4 r7|"},
      {{"tshield", 3, "white", 2},
       1600,
       "+2 Tower Shield of Dark Resistance|tshield2.png|750 gp|b5 d16|9:RESIST_DARK=20"},
      {{"symbol", 1, "none", 0}, 25, "+0 Holy Symbol|symbol0.png|25 gp||"},
      {{"symbol", 2, "green", 2},
       1025,
       "+1 Holy Symbol of Light|symbol1.png|250 gp||1:DAMAGEBONUS_LIGHT=20 1:PRAYER=1"},
      {{"cloak", 5, "yellow", 4}, 1425, "Cloak of +4 Constitution|cloak4.png|3500 gp||1:con=4"},
      {{"cloak", 5, "none", 0}, 25, "Cloak|cloak1.png|25 gp||"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(summaryOf(zt_c_createItem(row.order)), row.expected);
    EXPECT_EQ(craftCost(row.order), row.cost) << row.expected;
  }
}

TEST_F(CraftingTest, QualityAndPurseLimitTheStonesOnOffer) {
  setStat("white gem", 9);
  setStat("green gem", 2);
  // Nine white stones are more than any order takes, so quality sets the limit for a sword: 1 at
  // quality 1, 4 at quality 4 and never above 5. Robes of quality 4 already take 5.
  EXPECT_EQ(mostStonesFor({"sword", 1, "white"}), 1);
  EXPECT_EQ(mostStonesFor({"sword", 4, "white"}), 4);
  EXPECT_EQ(mostStonesFor({"robes", 4, "white"}), 5);
  EXPECT_EQ(mostStonesFor({"sword", 6, "white"}), 5);

  craftItem("magic");
  press("craftx-hat-25");
  EXPECT_THAT(buttonsLike("craft3"), ElementsAre("craft3-green-4", "craft3-white-4"));
  press("craft3-green-4");
  // Only two green stones are owned, so no more are offered. For a hat they cost 350 each, which
  // gives the 700 below.
  EXPECT_THAT(buttonsLike("craft4"), ElementsAre("craft4-green-1", "craft4-green-2"));
  EXPECT_TRUE(showsText("2 Green Manastones +700 gp"));
}

TEST_F(CraftingTest, TheExactSumBuysTheItemOnceAndPutsItOn) {
  const ItemId club = itemInSlot(Slot::RightHand);
  const ItemId slung = wear(bow());
  setStat("gold", 2800);
  setStat("red gem", 4);
  orderFlamingGreatAxe();
  EXPECT_THAT(screenText(), testing::ContainsRegex("Flaming Great Axe.*Currently Equipped: Club"));
  press("makeitem");
  // A second release of a button just used, which must neither make another item nor take the gold
  // again.
  craft_buttons_event({.id = "makeitem"});
  press("complete");
  craft_buttons_event({.id = "complete"});

  EXPECT_EQ(getStat("gold"), 0);
  EXPECT_EQ(getStat("red gem"), 1);
  EXPECT_EQ(getItemName(itemInSlot(Slot::RightHand)), "+3 Flaming Great Axe");
  // The great axe needs both hands, so the club and the bow both move to the bag.
  EXPECT_THAT(bagIds(), ElementsAre(club, slung));
  EXPECT_TRUE(hasButton("slashing"));
}

TEST_F(CraftingTest, OneGoldShortLeavesNothingBehind) {
  setStat("gold", 2799);
  setStat("red gem", 3);
  const int records = getSQLCount("items");
  orderFlamingGreatAxe();
  EXPECT_TRUE(showsText("Not enough gold."));
  EXPECT_FALSE(hasButton("makeitem"));
  // Goes past the missing button to show that the order itself is refused too, before stones or
  // records are touched.
  EXPECT_EQ(fillOrder(game.craft_order), kNoItem);
  EXPECT_EQ(getStat("red gem"), 3);
  EXPECT_EQ(getSQLCount("items"), records);
}

// The shield is paid for and made even though it cannot be put on; the player is told and finds it
// in the bag.
TEST_F(CraftingTest, WhatCannotBeWornStaysInTheBag) {
  craftItem("shield");
  for (const char* id :
       {"craft1-sshield-25", "craft2-1-0", "craft4-none-0", "makeitem", "complete"}) {
    press(id);
  }
  ASSERT_TRUE(openAlert());
  EXPECT_EQ(openAlert()->title, "Crafting");
  EXPECT_THAT(openAlert()->message, HasSubstr("Could not equip the Small Shield.  If"));
  EXPECT_EQ(bagItems().size(), 1U);
}

}  // namespace
}  // namespace hollowmere
