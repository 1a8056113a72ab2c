/*
 * Checks what a chest beside the player gives and what it costs in game time. SetUp starts each
 * test in the arena; placeChest then puts a chest one cell to the right, where a tap on the pad
 * reaches it. In a fight game.combat serves as the clock: it starts at 1, and an action that costs
 * a turn moves it on by 10. The last two tests turn to the buttons for worn items and weapons.
 */
#include "explore/events/looting.h"

#include <fmt/format.h>

#include "combat/fight/combatants.h"
#include "explore/explore_fixture.h"
#include "explore/modal_buttons.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/loot/armor.h"
#include "items/screens/usable_screens.h"
#include "shell/store/stats.h"
#include "world/chests.h"

namespace hollowmere {
namespace {

class LootingTest : public ExploreTest {
 protected:
  void SetUp() override { startInArena(); }

  // With fill off, the chest starts without items of its own, so the tests know exactly what it
  // holds.
  static SpecialId placeChest(Block block, int gold, int rings = 0) {
    const SpecialId chest = getDungeonChest(
        near(1, 0), {.special = 1, .description = "It creaks.", .block = block, .fill = false});
    setChestGold(chest, gold);
    for (int i = 0; i < rings; ++i) AddItemToChest(chest, getRing(1));
    return chest;
  }

  void press(const std::string& id) {
    settle();
    EXPECT_TRUE(tapButton(id)) << id;
    settle();
  }
  void takeFirstItem(SpecialId chest) {
    // The chest must still hold an item, as front() of an empty list is undefined.
    press(fmt::format("bag-{}-{}", chest, chestItems(chest).front()));
  }
};

TEST_F(LootingTest, ABumpOpensAChestOnceAndCostsNoRound) {
  const SpecialId chest = placeChest(Block::Low, 25);
  const int gold = getStat("gold");
  const int score = getStat("score");
  // A single hit point that is still 1 after the bump shows that no round has passed.
  setStat("c_hp", 1);
  tapPad(Direction::Right);
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_EQ(getStat("c_hp"), 1);
  EXPECT_EQ(getStat("gold"), gold + 25);
  EXPECT_EQ(getStat("score"), score + 3);
  EXPECT_EQ(findSpecial(chest).value().special, 2);
  EXPECT_FALSE(game.modal);

  tapPad(Direction::Right);
  EXPECT_NE(game.adventurer, kArenaCentre);
  EXPECT_EQ(timesLogged("You loot 25 gold pieces."), 1);
  EXPECT_EQ(timesLogged("It creaks."), 1);
}

TEST_F(LootingTest, AContainerOnTheFloorIsLootedByAStepAndItsPagesAndItemsCanBeRead) {
  const SpecialId chest = placeChest(Block::Free, 1, 8);
  tapPad(Direction::Right);
  EXPECT_EQ(timesLogged("You loot 1 gold piece."), 1);
  EXPECT_TRUE(game.dng_in_chest);

  // The last of the eight rings lies on the second page, so the page is turned before its button
  // is tapped.
  press(fmt::format("cpage-2-{}", chest));
  press(fmt::format("info-{}-{}", chest, chestItems(chest).back()));
  EXPECT_TRUE(game.dng_in_chest) << "or a fight's next turn would leave Done dead";
  press("modal_done_chest");
  EXPECT_FALSE(game.dng_in_chest);
  EXPECT_FALSE(game.modal);
}

TEST_F(LootingTest, InCombatOnlyTakingSomethingCostsATurn) {
  const SpecialId chest = placeChest(Block::Solid, 0, 2);
  inCombatCheck(placeMob("t_sentry", near(0, 5)));

  tapPad(Direction::Right);
  press("modal_done_chest");
  EXPECT_EQ(game.combat, 1);

  tapPad(Direction::Right);
  takeFirstItem(chest);
  press("modal_done_chest");
  EXPECT_EQ(game.combat, 11);

  tapPad(Direction::Right);
  takeFirstItem(chest);
  // The first ring moved the clock from 1 to 11, the second moves it to 21. The chest is then
  // empty, and its screen closes without a tap on Done.
  EXPECT_EQ(game.combat, 21);
  EXPECT_FALSE(game.modal);
}

TEST_F(LootingTest, ItemButtonsActOnlyOnAReleaseWhileAScreenIsUp) {
  const ItemId club = itemInSlot(Slot::RightHand);
  const std::string id = fmt::format("unequip-{}", club);
  // No screen is up yet, so even a release does nothing.
  move_buttons_event({id, platform::ButtonPhase::Release});
  game.modal = true;
  move_buttons_event({id, platform::ButtonPhase::Press});
  EXPECT_EQ(itemInSlot(Slot::RightHand), club);
  move_buttons_event({id, platform::ButtonPhase::Release});
  EXPECT_EQ(itemInSlot(Slot::RightHand), kFist);
}

TEST_F(LootingTest, SwitchingWeaponsCostsATurnInCombat) {
  const ItemId club = itemInSlot(Slot::RightHand);
  // The club goes into the bag before the fight begins, so that the clock counts only the switch.
  unequipItem(club);
  checkEquippedWeapon();
  inCombatCheck(placeMob("t_sentry", near(0, 5)));
  showSwitchableWeapons();
  press(fmt::format("iswitch-{}", club));
  press(fmt::format("switchweapon-{}", club));
  EXPECT_EQ(itemInSlot(Slot::RightHand), club);
  EXPECT_FALSE(isInBag(club));
  EXPECT_EQ(game.combat, 11);
}

}  // namespace
}  // namespace hollowmere
