/*
 * Inscribes runes on worn items, first by direct call to compare the effect each kind of item
 * gets, then through the buttons to check that rune and item are both used up by it.
 */
#include "items/runes.h"

#include "items/screens/usable_screens.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

using RunesTest = ItemTest;

TEST_F(RunesTest, TheEffectFollowsTheKindAndPowerOfTheItem) {
  const ItemId flaming = addWeapon({.name = "Sword", .subtype = WeaponType::Slashing, .power = 4});
  addItemEffect(flaming, {EffectType::WeaponDamage, "FIRE", "1d4"});
  const struct {
    const char* rune;
    ItemId item;
    int luck;
    const char* expected;
  } cases[] = {
      {"magic", sword(), 2, "5:MAGICAL=1"},
      {"magic", shield(), 2, "1:RESIST_MAGIC=10"},
      {"magic", staff(), 2, "1:DAMAGEBONUS_MAGIC=10"},
      {"lightning", bow(), 2, "5:AIR=1"},
      {"dark", symbol(), 2, "1:DAMAGEBONUS_DARK=10"},
      {"ice", armor(ArmorClass::Chain, 3), 2, "1:RESIST_COLD=30"},
      {"fire", flaming, 2, "5:FIRE=1d10"},
      {"ice", armor(ArmorClass::Chain, 3), 1, "1:RESIST_COLD=50"},
  };
  for (const auto& use : cases) {
    wear(use.item);
    const ItemId rune = give(addRune(use.rune));
    // With a 2 the armor of power 3 gets 30, ten for each point. A 1 is the lucky roll and the
    // same armor gets 50.
    game.random.scripted = {use.luck, 5};
    EXPECT_TRUE(inscribeRune(rune, use.item));
    EXPECT_EQ(effectsOf(use.item), use.expected);
  }
}

TEST_F(RunesTest, AnItemTakesOneRuneAndARuneServesOnce) {
  const ItemId club = itemInSlot(Slot::RightHand);
  const ItemId first = give(addRune("fire"));
  const ItemId second = give(addRune("ice"));
  showRuneInventory();
  press("irunes", first);
  press("applyrune", first);
  press("runeapply", first, club);
  EXPECT_EQ(statusLog().back(), "Applied Fire Rune to Club.");
  EXPECT_FALSE(game.modal);

  showRuneInventory(second);
  press("applyrune", second);
  ASSERT_TRUE(openAlert());
  EXPECT_EQ(openAlert()->message, "You have no equipped items eligible for applying a rune.");
  EXPECT_FALSE(inscribeRune(second, club));
  // The shield is fresh and worn, so only the spent rune can be the reason for the refusal.
  EXPECT_FALSE(inscribeRune(first, wear(shield())));
  // The first rune is gone from the bag, and the refused attempt has not cost the second.
  EXPECT_THAT(bagIds(), testing::ElementsAre(second));
}

}  // namespace
}  // namespace hollowmere
