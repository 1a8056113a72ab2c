/*
 * Buys and sells items and manastones through the shop screens and by direct calls. It checks that
 * gold, stock, bag and item records change together, and that a repeated, forged or late request
 * changes nothing. Tests with a chosen item plant it in the stock first.
 */
#include "items/trade/store.h"

#include "items/screens/shop_buttons.h"
#include "items/screens/store_screens.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ItemStoreTest : public ItemTest {
 protected:
  // The count has to be above zero before the shop opens, or the shop would restock and the
  // planted item would be lost.
  static void openStoreWith(ItemId item) {
    setStat("store_count", 3);
    setStatString("combat_store", std::to_string(item));
    zt_buy_items(StockKind::Combat);
  }
};

TEST_F(ItemStoreTest, StockLastsThreeLevelsAndItsRecordsGoWithIt) {
  zt_buy_items(StockKind::Magic);
  const std::vector<ItemId> first = storeStock(StockKind::Magic);
  ASSERT_THAT(first, SizeIs(6));
  EXPECT_THAT(storeStock(StockKind::Combat), SizeIs(6));
  EXPECT_EQ(getItemName(first[0]), "Scroll of Portal");
  const int records = getSQLCount("items");

  // The count goes from 3 to 1 and the stock holds. One more step takes it to 0, which brings new
  // goods and sets it back to 3.
  raiseStat("store_count", -2);
  press("buymagic");
  EXPECT_EQ(storeStock(StockKind::Magic), first);
  raiseStat("store_count", -1);
  press("buymagic");
  EXPECT_NE(storeStock(StockKind::Magic), first);
  // Six new items for each shop with no growth in records means that the old, unsold ones were
  // deleted.
  EXPECT_EQ(getSQLCount("items"), records);
  EXPECT_EQ(getStat("store_count"), 3);
}

TEST_F(ItemStoreTest, ABoughtWeaponIsWieldedAndAnEmptyStockStaysEmpty) {
  const ItemId club = itemInSlot(Slot::RightHand);
  const ItemId blade = sword();
  openStoreWith(blade);
  press("buyitem1", blade, 25);
  press("buyitem2", blade, 25);
  // The blade is no longer in the stock, so this repeat is not charged: 100 - 25 leaves 75.
  zt_purchaseitem(blade);

  EXPECT_EQ(getStat("gold"), 75);
  EXPECT_EQ(itemInSlot(Slot::RightHand), blade);
  EXPECT_THAT(bagIds(), ElementsAre(club));
  press("buycombat");
  EXPECT_TRUE(showsText("No items."));
}

TEST_F(ItemStoreTest, APurchaseThatCannotBeWornStaysInTheBag) {
  // The shield takes the hand that the great sword needs as well.
  wear(shield());
  const ItemId blade = greatSword();
  openStoreWith(blade);
  zt_purchaseitem(blade);
  ASSERT_TRUE(openAlert());
  EXPECT_EQ(openAlert()->title, "Store");
  EXPECT_THAT(bagIds(), ElementsAre(blade));
}

TEST_F(ItemStoreTest, NothingIsSoldForLessThanItsPrice) {
  const ItemId priceless = ring(0);
  openStoreWith(priceless);
  press("buyitem1", priceless, 10000);
  EXPECT_TRUE(showsText("Not enough gold."));
  // The price in the id is forged. It must not be believed, and buyFromStock has to refuse on its
  // own.
  craft_buttons_event({.id = fmt::format("buyitem2-{}-1", priceless)});
  EXPECT_FALSE(buyFromStock(StockKind::Combat, priceless));
  EXPECT_EQ(getStat("gold"), 100);
  EXPECT_THAT(storeStock(StockKind::Combat), ElementsAre(priceless));
}

TEST(SalePrice, IsATenthOrForCheapThingsATwentyFifth) {
  // Below 100 the price is divided by 25 and rounded, so 62 gives 2 and 63 gives 3, but a sale
  // brings at least 1. From 100 on it is a tenth, and 375 rounds up to 38.
  const int cases[][2] = {{1, 1}, {25, 1}, {62, 2}, {63, 3}, {99, 4}, {100, 10}, {375, 38}};
  for (const auto& row : cases) EXPECT_EQ(getItemSalePrice({.price = row[0]}), row[1]) << row[0];
}

TEST_F(ItemStoreTest, SellingFromTheSecondPageLeadsBackToTheFirst) {
  give(ring(0));
  fillBagTo(10);
  const ItemId last = bagIds().back();
  zt_sellitems();
  press("spage-2");
  // Ten items at eight a page leave two for the second.
  EXPECT_THAT(buttonsLike("isell"), SizeIs(2));
  press("isell", last);
  // The item is already sold, so only one payment of 25 may arrive.
  zt_sellItem(last);
  EXPECT_EQ(getStat("gold"), 125);
  EXPECT_FALSE(itemInfo(last).exists());
  EXPECT_THAT(buttonsLike("spage"), ElementsAre("spage-2"));
}

TEST_F(ItemStoreTest, ManastonesAreTradedDownToNothingAndNoFurther) {
  setStat("gold", 500);
  zt_buy_gems();
  press("buygem1-yellow-500");
  press("buygem2-yellow-500");
  EXPECT_EQ(getStat("gold"), 0);
  EXPECT_FALSE(buyManastone(manastoneOf("blue")));

  press("sellgems");
  // A stone sells for half of what it cost.
  EXPECT_TRUE(showsText("1 Yellow Manastone 250 gp"));
  press("igemsell-yellow-250");
  EXPECT_FALSE(sellManastone(manastoneOf("yellow")));
  EXPECT_THAT(buttonsLike("igemsell"), IsEmpty());
  EXPECT_EQ(getStat("gold"), 250);
  EXPECT_EQ(getStat("yellow gem"), 0);
}

TEST_F(ItemStoreTest, OnlyTheReleaseOfAButtonOnTheScreenCounts) {
  setStat("gold", 1000);
  zt_buygem("red");
  // The id is valid and its button is on the screen, so only the phase can be the reason to ignore
  // it.
  craft_buttons_event({.id = "buygem2-red-250", .phase = platform::ButtonPhase::Press});
  for (const char* id : {"", "buygem2", "buygem2-red-1", "buygem2-pink-250", "slashing"}) {
    craft_buttons_event({.id = id});
  }
  press("cancel");
  // The same id again, now as a release, but cancel has taken its button away.
  craft_buttons_event({.id = "buygem2-red-250"});
  EXPECT_EQ(getStat("gold"), 1000);
  EXPECT_FALSE(game.modal);
}

}  // namespace
}  // namespace hollowmere
