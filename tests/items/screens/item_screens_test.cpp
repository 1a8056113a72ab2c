/*
 * Drives the chest, bag, equipment and detail screens by their button ids and checks both what
 * they show and where the items end up. A test places items, opens a screen, presses buttons in
 * the order a player would, and reads back the buttons, the texts, the bag and the stats. Several
 * tests let something happen while a question or message is still open, since the state may have
 * changed by the time the answer comes.
 */
#include <algorithm>

#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "items/loot/consumables.h"
#include "items/manastones.h"
#include "items/screens/bag_screen.h"
#include "items/screens/chest_screen.h"
#include "items/screens/equipment_screen.h"
#include "items/screens/item_details.h"
#include "items/screens/usable_screens.h"
#include "items/trade/store.h"
#include "platform/timers.h"
#include "screen/abilities/ability_bar.h"
#include "screen/layers.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ItemScreensTest = ItemTest;

TEST_F(ItemScreensTest, AChestShowsSevenItemsAPage) {
  // Fifteen items make pages of 7, 7 and 1, so there is a first, a middle and a last page to look
  // at.
  std::vector<ItemId> items(15);
  std::ranges::generate(items, [] { return ring(); });
  const int chest = chestWith(items);
  ShowContainer(chest);
  wait(200);
  EXPECT_THAT(buttonsLike("bag-"), SizeIs(7));
  // The first and last page lead one way only, the middle one both ways, which accounts for the
  // counts of 1, 2 and 1.
  EXPECT_THAT(buttonsLike("cpage"), SizeIs(1));
  press("cpage", 2, chest);
  EXPECT_THAT(buttonsLike("cpage"), SizeIs(2));
  press("cpage", 3, chest);
  EXPECT_THAT(buttonsLike("cpage"), SizeIs(1));
  press("info", chest, items.back());
  EXPECT_TRUE(hasButton("modal_done_chest"));
}

// Gems and healing potions become counters and need no room in the bag, and the ring can go
// straight to a free finger. The sword is refused, as the hand already holds a club that would
// need a place in the bag.
TEST_F(ItemScreensTest, AFullBagStillTakesCountersAndFillsAnEmptySlot) {
  const ItemId stone = addGem("white");
  const ItemId potion = addHealingPotion();
  const ItemId band = ring();
  const ItemId blade = sword();
  const int chest = chestWith({stone, potion, band, blade});
  fillBagTo(dng_max_bag);
  ShowContainer(chest, false);

  press("bag", chest, band);
  press("equip", chest, blade);
  wait(200);
  EXPECT_TRUE(showsText("Inventory is full."));
  press("bag", chest, stone);
  press("bag", chest, potion);
  press("equip", chest, band);
  // The stone has left the chest by now, so this repeat must not count it twice.
  bagItem(chest, stone);

  EXPECT_THAT(chestItems(chest), ElementsAre(blade));
  EXPECT_THAT(bagIds(), SizeIs(dng_max_bag));
  EXPECT_EQ(itemInSlot(Slot::RightFinger), band);
  EXPECT_EQ(getStat("white gem"), 1);
  EXPECT_EQ(getStat("health_potions"), 1);
  EXPECT_FALSE(itemInfo(potion).exists());
}

TEST_F(ItemScreensTest, DevicesMayIdentifyLootAndTheLastItemClosesTheChest) {
  // These four rolls make the two wands and are spent before the chest opens; the later script
  // belongs to the identifying alone.
  scriptRolls({3, 1, 4, 1});
  const ItemId unlucky = getWand();
  const ItemId lucky = getWand();
  const int chest = chestWith({unlucky, lucky});
  addSkill("devices");
  ShowContainer(chest, false);
  // The two rolls lie on either side of the limit: 22 fails and 21 identifies the wand.
  scriptRolls({22, 21});
  press("bag", chest, unlucky);
  press("bag", chest, lucky);
  EXPECT_FALSE(isIdentified(unlucky));
  EXPECT_EQ(statusLog().back(), "You have identified the Wand of Heal Monster.");
  EXPECT_FALSE(game.modal);
  EXPECT_FALSE(game.dng_in_chest);
}

// The bow is refused while the message about the plate is still up, so its own message is dropped,
// not queued. Three seconds after the first refusal the screen is free and the same press is
// answered.
TEST_F(ItemScreensTest, OneRefusalShowsAtATime) {
  const ItemId mail = give(armor(ArmorClass::Plate));
  const ItemId slung = give(bow());
  ShowInventory(mail);
  press("iequip", mail);
  press("ichoice", slung);
  press("iequip", slung);
  wait(1000);
  EXPECT_TRUE(showsText("requires plate skill."));
  EXPECT_FALSE(showsText("requires ranged skill."));
  wait(2000);
  press("iequip", slung);
  wait(200);
  EXPECT_FALSE(showsText("requires plate skill."));
  EXPECT_TRUE(showsText("requires ranged skill."));
}

TEST_F(ItemScreensTest, EveryItemOfAnOverfullBagIsWithinReachAboveTheDetails) {
  fillBagTo(60);
  ShowInventory();
  for (const ItemId item : bagIds()) {
    // Choosing each item in turn moves through the whole bag, so an item that no page shows would
    // be found here.
    press("ichoice", item);
    ASSERT_TRUE(hasButton(fmt::format("itrash-{}", item)));
    for (const platform::Shown& button : buttons()) {
      if (!button.name.starts_with("ichoice")) continue;
      // The choices have to end at 210 or above, or they would run into the details below.
      // Asserting stops the test at the first one too low.
      ASSERT_LE(button.box.y + button.box.height, 210);
    }
  }
  press("ichoice", bagIds()[55]);
  // With 60 items in the bag the number of choices still depends on dng_max_bag, not on the bag.
  EXPECT_THAT(buttonsLike("ichoice"), SizeIs(dng_max_bag + 2));
}

TEST_F(ItemScreensTest, TrashingAsksAndSparesAnItemPutOnMeanwhile) {
  const ItemId band = give(ring());
  const ItemId wand = give(getWand());
  ShowInventory(wand);
  press("itrash", wand);
  answerAlert("NO");
  EXPECT_TRUE(isInBag(wand));
  press("itrash", wand);
  answerAlert("YES");
  EXPECT_FALSE(itemInfo(wand).exists());
  EXPECT_THAT(buttonsLike("ichoice"), SizeIs(1));

  press("ichoice", band);
  press("itrash", band);
  // The question about the ring is still open while it is put on. The YES that follows must look
  // again at where the item is, or it would destroy worn gear.
  press("iequip", band);
  answerAlert("YES");
  EXPECT_TRUE(itemInfo(band).exists());
}

// The answer still counts and the ring goes, but the screen the player has left must stay closed.
TEST_F(ItemScreensTest, ALateYesDoesNotReopenTheBag) {
  const ItemId band = give(ring());
  ShowInventory(band);
  press("itrash", band);
  press("exit");
  answerAlert("YES");
  EXPECT_THAT(bagIds(), IsEmpty());
  EXPECT_FALSE(game.modal);
}

TEST_F(ItemScreensTest, AReadiedItemThatLeavesTheBagIsReadiedNoMore) {
  // Both callbacks look up the front of the bag when they are called, so each round takes its own
  // new wand.
  const std::pair<std::string_view, platform::Callback> roads[] = {
      {"trashed",
       [this] {
         press("itrash", bagIds().front());
         answerAlert("YES");
       }},
      {"sold", [this] { sellFromBag(bagIds().front()); }},
  };
  for (const auto& [road, takeAway] : roads) {
    SCOPED_TRACE(road);
    const ItemId wand = give(getWand());
    useItem(wand);
    // Without this the checks below would pass even if the wand had never been readied.
    ASSERT_FALSE(game.active_ability.empty());
    ShowInventory(wand);
    takeAway();
    EXPECT_FALSE(isInBag(wand));
    EXPECT_EQ(game.active_ability, "");
    EXPECT_EQ(getStat("active_ability_item_id"), kNoItem);
    dismissModal();
  }
}

TEST_F(ItemScreensTest, GearChangesOnlyOutsideCombatAndTheFistStaysOn) {
  const ItemId club = itemInSlot(Slot::RightHand);
  game.combat = 1;
  ShowInventory(give(sword()));
  EXPECT_THAT(buttonsLike("iequip"), IsEmpty());
  press("equipment_n");
  press("einfo", club);
  EXPECT_THAT(buttonsLike("unequip"), IsEmpty());

  game.combat = 0;
  press("equipment_n");
  press("einfo", club);
  press("unequip", club);
  // Taking off the club leaves the fist in the hand. It can be looked at but has no button to take
  // it off, so the hand is never without a weapon.
  press("einfo", kFist);
  EXPECT_THAT(buttonsLike("unequip"), IsEmpty());
  EXPECT_TRUE(isInBag(club));
}

TEST_F(ItemScreensTest, TheSisterScreensListWhatTheyCanActOn) {
  const ItemId weak = give(sword(4));
  const ItemId strong = give(sword(12));
  const ItemId scroll = give(getPortalScroll());
  give(bow());
  give(staff());
  // Now the bow and the staff both lack their skill and must be missing from the list, which puts
  // the stronger sword first though it came into the bag last.
  removeSkill("staffs");

  showSwitchableWeapons();
  EXPECT_THAT(buttonsLike("iswitch"),
              ElementsAre(fmt::format("iswitch-{}", strong), fmt::format("iswitch-{}", weak)));
  press("use");
  EXPECT_THAT(buttonsLike("iusable"), SizeIs(1));
  press("iusable", scroll);
  press("useitem", scroll);
  // Using the scroll only readies its ability and remembers which item it came from.
  EXPECT_EQ(game.active_ability, "s_portal");
  EXPECT_EQ(getStat("active_ability_item_id"), scroll);
}

TEST_F(ItemScreensTest, ThePanelSpellsOutNumbersAndEffects) {
  const auto panelOf = [this](ItemId item) {
    dismissModal();
    // Keeps only the text the panel adds, so whatever else is on the screen does not disturb the
    // comparison.
    const std::size_t start = screenText().size();
    showItemDetails(item);
    return screenText().substr(start);
  };
  const ItemId blade =
      addWeapon({.name = "Blade", .min_damage = 1, .max_damage = 8, .delay = 10, .parry_bonus = 2});
  addItemEffect(blade, {EffectType::WeaponDamage, "AIR", "1d6"});
  EXPECT_EQ(panelOf(blade),
            " Blade Damage :  1-8 Delay :  10 To Hit :  0 Parry :  +2 Effects :  +1d6 Lightning");

  const ItemId band = ring();
  addItemEffect(band, EffectType::StatBonus, "str", 2);
  addItemEffect(band, EffectType::Percentage, "RESIST_FIRE", 30);
  addItemEffect(band, EffectType::Passive, "PROTECTION", 1);
  // A stat bonus gets a plus sign, a percentage its sign, and a passive effect shows its name
  // without the number.
  EXPECT_EQ(panelOf(band), " Ring Effects :  +2 Strength 30% Resist Fire Protection");

  const ItemId helm = addMiscItem("Helm", ItemType::Headgear, "helm0.png", 25);
  addItemEffect(helm, EffectType::Passive, "NOCRIT", 0);
  EXPECT_EQ(panelOf(helm), " Helm Effects :  No Criticals");

  const ItemId potion = getPotion(1);
  // An unidentified potion must give away neither its name nor its effect.
  EXPECT_EQ(panelOf(potion), " an unidentified potion");
  identifyItem(potion);
  EXPECT_THAT(panelOf(potion), testing::EndsWith(":  " + getSkillName(getItemPowerID(potion))));
  EXPECT_EQ(panelOf(kNoItem), "");
}

TEST_F(ItemScreensTest, TheHealingPotionGoesByOneNameWhereverItShows) {
  const ItemId potion = addHealingPotion();
  showItemDetails(potion);
  EXPECT_THAT(screenText(), testing::EndsWith("Effects :  Healing Potion"));
  dismissModal();
  activateHealthPotion();
  EXPECT_TRUE(showsText("Healing Potion"));
}

TEST_F(ItemScreensTest, AHealingPotionOfAnOlderSaveTellsWhatItDoesAfterTheResume) {
  ItemId potion = kNoItem;
  run([&potion] {
    potion = addHealingPotion();
    // Plants the name an older save holds, which the relaunch must turn into the present one. The
    // item keeps its id across it.
    db().exec("UPDATE item_effects SET effect='Heal' WHERE item_id=?", potion);
  });
  killAndRelaunch();
  showItemDetails(potion);
  EXPECT_THAT(screenText(), testing::EndsWith("Effects :  Healing Potion"));
}

TEST_F(ItemScreensTest, TheWornItemsPanelMakesRoomForALongListOfEffects) {
  const auto wornPanelTop = [this](ItemId item) {
    dismissModal();
    showItemComparison(item, 40, 180);
    for (const platform::Shown& text : texts()) {
      if (text.name == "Currently Equipped:") return text.box.y;
    }
    // Reached when the panel is missing, and fails the comparison since no case expects 0.
    return 0.0;
  };
  const ItemId blade = sword();
  EXPECT_DOUBLE_EQ(wornPanelTop(blade), 180);
  addItemEffect(blade, {EffectType::WeaponDamage, "ELEMENTAL", "1d2"});
  // The longer list of effects pushes the worn item's panel down by 15.
  EXPECT_DOUBLE_EQ(wornPanelTop(blade), 195);
}

// Up to 25 characters stay on one line at size 12 and up to 32 at size 10. Longer names take two
// lines, at size 12 up to 50 characters and at 10 beyond that.
TEST_F(ItemScreensTest, LongNamesShrinkAndThenWrap) {
  const struct {
    std::size_t length, lines;
    double size;
  } cases[] = {{25, 1, 12}, {26, 1, 10}, {32, 1, 10}, {33, 2, 12}, {50, 2, 12}, {51, 2, 10}};
  for (const auto& row : cases) {
    dismissModal();
    const std::size_t before = texts().size();
    // The prefix has 8 characters, so a length of 25 takes 17 more.
    showItemName({0, 100}, "Ring of " + std::string(row.length - 8, 'x'));
    EXPECT_EQ(texts().size() - before, row.lines) << row.length;
    EXPECT_DOUBLE_EQ(texts().back().box.height, row.size * platform::kLineHeight) << row.length;
  }
}

}  // namespace
}  // namespace hollowmere
