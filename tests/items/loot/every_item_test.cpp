// Whatever the game can make can be shown and worn. An image that is not shipped fails these tests
// through the fixture's report of missing files.
#include <set>

#include "combat/skills/skill_list.h"
#include "items/loot/item_tables.h"
#include "items/manastones.h"
#include "items/screens/item_details.h"
#include "items/trade/recipes.h"
#include "screen/layers.h"
#include "support/item_test.h"

namespace hollowmere {
namespace {

// Passes each generated item through the same examination and then deletes it, so that thousands
// can be made in one test. The set of icons lives as long as the test and limits the costlier
// drawing on the figure to one item per icon.
class EveryItemTest : public ItemTest {
 protected:
  void examine(ItemId id) {
    identifyItem(id);
    const Item item = itemInfo(id);
    ASSERT_TRUE(item.exists());
    SCOPED_TRACE(item.name);
    EXPECT_GT(item.price, 0);
    if (isUsable(id)) {
      EXPECT_NE(getSkillName(getItemPowerID(id)), "");
    }

    // Closes the panel left by the previous item, so that the name found below belongs to this
    // one.
    dismissModal();
    EXPECT_LE(showItemDetails(id, 210), 420) << "the panel reaches under the bag's bar";
    EXPECT_TRUE(showsText(item.name));
    if (icons_.insert(item.icon).second) showOnFigure(item);
    deleteItem(id);
  }

  std::size_t iconsSeen() const { return icons_.size(); }

 private:
  static void showOnFigure(const Item& item) {
    const Slot slot = itemSlot(item.item_type);
    // The former item goes back at once, because the examined one is deleted straight afterwards
    // and must not stay in the slot.
    const ItemId before = itemInSlot(slot);
    AddItemToSlot(slot, item.item_id);
    AddItemToSlot(slot, before);
  }

  std::set<std::string> icons_;
};

TEST_F(EveryItemTest, LootAndStockAtEveryLevelAndDifficulty) {
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    setStat("difficulty", difficulty);
    // The top level is 28, 48 or 68 by difficulty. With five items per pass that makes 5800, 1470
    // and 2070 items.
    for (int level = 0; level <= 28 + 20 * difficulty; ++level) {
      setStat("level", level);
      for (int count = 0; count < (difficulty == 0 ? 40 : 6); ++count) {
        for (const ItemId item : {getRandomItem(level), getRandomMinorItem(level),
                                  getClassItem(level), getCombatStoreItem(), getMagicStoreItem()}) {
          examine(item);
        }
      }
    }
  }
  // Guards the sample itself: the loops would also pass if the generators kept returning the same
  // few items.
  EXPECT_GT(iconsSeen(), 220U) << "the sample has missed too many kinds of item";
}

TEST_F(EveryItemTest, EverythingThatTheWorkshopMakes) {
  for (const char* page : {"slashing", "piercing", "crushing", "ranged", "leather", "chain",
                           "plate", "shield", "magic"}) {
    for (const Recipe& recipe : recipesOn(page)) {
      for (int position = 1; position <= 6; ++position) {
        for (const Manastone& stone : manastones()) {
          // The last argument runs from 0 to 5 alongside positions 1 to 6.
          examine(zt_c_createItem(
              {std::string(recipe.key), position, std::string(stone.colour), position - 1}));
        }
      }
    }
  }
}

}  // namespace
}  // namespace hollowmere
