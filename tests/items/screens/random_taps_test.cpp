// A careless finger on the item screens: it taps whatever is there, leaves questions open, and now
// and then a release arrives for a button of a screen long gone, or for none at all.
#include <set>

#include "combat/skills/known_skills.h"
#include "explore/modal_buttons.h"
#include "items/loot/item_tables.h"
#include "items/runes.h"
#include "items/screens/bag_screen.h"
#include "items/screens/chest_screen.h"
#include "items/screens/craft_screens.h"
#include "items/screens/equipment_screen.h"
#include "items/screens/shop_buttons.h"
#include "items/screens/store_screens.h"
#include "items/screens/usable_screens.h"
#include "screen/layers.h"
#include "support/item_test.h"
#include "support/save_checks.h"

namespace hollowmere {
namespace {

// Keeps the id of each button it taps. The list supplies the stale releases and shows at the end
// how far the taps have come.
class RandomTapsTest : public ItemTest {
 protected:
  void openSomeScreen() {
    dismissModal();
    switch (Random(9)) {
      case 1: ShowInventory(); break;
      case 2: ShowEquipped(); break;
      case 3: showSwitchableWeapons(); break;
      case 4: showRuneInventory(); break;
      case 5: zt_buy_gems(); break;
      case 6: craftItem("weapon"); break;
      case 7:
        // Uses up the stock a little with each visit, so that it is also replaced in the course of
        // the run.
        raiseStat("store_count", -1);
        zt_buy_items(StockKind::Combat);
        break;
      default: ShowContainer(chestWith({getRandomItem(9), getClassItem(9), addRune()}), false);
    }
  }

  // The bars are tapped less often, so that the longer chains of screens get to their ends.
  void tapSomething() {
    const std::vector<platform::Shown> shown = buttons();
    const platform::Shown* button = &pickOne(shown);
    // A button of the bars is drawn again at most twice. If half the buttons were such, one tap in
    // eight would still go to them.
    for (int tries = 0; tries < 2 && button->box.y >= 400 && !isAboutAnItem(button->name);
         ++tries) {
      button = &pickOne(shown);
    }
    tapped_.push_back(button->name);
    tapButton(button->name);
  }

  void releaseAStaleButton() {
    std::string id = pickOne(tapped_);
    // Cuts some ids short, so that the handlers also meet ids with parts missing.
    if (Random(3) == 1) id.resize(static_cast<std::size_t>(Random(static_cast<int>(id.size()))));
    // The id may belong to either handler, so both get it and each must cope with ids that are not
    // its own.
    run([&] { move_buttons_event({.id = id}); });
    run([&] { craft_buttons_event({.id = id}); });
  }

  std::set<std::string> wordsTapped() const {
    std::set<std::string> words;
    // An id without a dash is kept whole, since the search then returns npos.
    for (const std::string& id : tapped_) words.insert(id.substr(0, id.find('-')));
    return words;
  }

 private:
  static bool isAboutAnItem(const std::string& id) { return id.find('-') != std::string::npos; }

  // Starts with one id so that a stale release can be drawn before the first tap.
  std::vector<std::string> tapped_{"isell-1"};
};

TEST_F(RandomTapsTest, EveryItemStaysInExactlyOnePlace) {
  for (const char* skill : {"block", "leather", "ranged"}) addSkill(skill);
  // Stops at the first fault, as the steps after it would only repeat it.
  for (int step = 0; step < 4000 && !HasFailure(); ++step) {
    if (step % 200 == 0) raiseStat("gold", 5000);
    // An open question is left standing about half the time, so other taps land while it waits.
    if (openAlert() && Random(2) == 1) {
      answerAlert(pickOne(openAlert()->buttons));
    } else if (!game.modal || buttons().empty() || Random(25) == 1) {
      openSomeScreen();
    } else if (Random(8) == 1) {
      releaseAStaleButton();
    } else {
      tapSomething();
    }
    EXPECT_THAT(itemFaults(), testing::IsEmpty());
  }
  // The check in the loop would mean little if the taps never got to a purchase, a sale or a
  // finished craft, so the last button of each such chain must have been reached.
  EXPECT_THAT(wordsTapped(), testing::IsSupersetOf({"bag", "equip", "iequip", "itrash", "unequip",
                                                    "switchweapon", "runeapply", "complete",
                                                    "buyitem2", "isell", "buygem2", "igemsell"}));
}

}  // namespace
}  // namespace hollowmere
