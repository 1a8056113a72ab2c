/*
 * Decides what happens to the items the player finds and holds, and carries it out through the
 * finger. loot() takes what is wanted and remembers the rest, so that a container with nothing but
 * refused items is not opened again. tidy() does at most one chore a call and, once none is left,
 * answers false at once until reconsider() is called. Looting calls it after each item taken;
 * other changes to the bag or the character must be reported by the caller.
 */
#include "bot/pack.h"

#include <fmt/format.h>

#include <algorithm>

#include "bot/gear.h"
#include "items/bag.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/runes.h"
#include "items/screens/item_pieces.h"
#include "world/chests.h"

namespace hollowmere::bot {
namespace {

// Leaves room for the contents of the next chest.
constexpr std::size_t kComfortableLoad = dng_max_bag - 4;
// Anything cheaper sells for next to nothing.
constexpr int kPriceWorthSelling = 200;

}  // namespace

std::vector<Supply> supplies() {
  std::vector<Supply> found;
  for (const Item& item : bagItems()) {
    const ItemId id = item.item_id;
    if (item.item_type == ItemType::Book || !isUsable(id) || itemCharges(id) < 1) continue;
    // `skill` points at the skill list's entry and is not owned by the supply.
    found.push_back({id, &skillInfo(getItemPowerID(id)), isIdentified(id)});
  }
  return found;
}

std::optional<ItemId> supplyWith(std::string_view token) {
  for (const Supply& supply : supplies()) {
    if (supply.known && supply.skill->effect.has(token)) return supply.item;
  }
  return std::nullopt;
}

bool Pack::isWorthOpening(SpecialId chest) const {
  return getChestGold(chest) > 0 || std::ranges::any_of(chestItems(chest), [&](ItemId item) {
           return !turnedDown_.contains(item);
         });
}

void Pack::loot() {
  const SpecialId chest = game.global_chest_id;
  for (const ItemId item : chestItems(chest)) {
    // Asked anew for each item, so that a bag filled by the items before it is noticed.
    if (isWanted(itemInfo(item))) {
      // For chest 7 and item 31 the button is "bag-7-31", and the arrow to the second page is
      // "cpage-2-7".
      finger_.pressInList(fmt::format("bag-{}-{}", chest, item), "cpage",
                          fmt::format("-{}", chest));
      reconsider();
    } else {
      turnedDown_.insert(item);
    }
  }
  // An emptied container closes by itself.
  if (game.dng_in_chest) finger_.press({"modal_done_chest"});
}

bool Pack::tidy() {
  if (isTidy_) return false;
  const std::vector<Item> bag = bagItems();
  // The || stops at the first chore that acts, so `bag` is not read again after a chore has made
  // it out of date.
  isTidy_ = !(makeRoom(bag) || wearBetterGear(bag) || applyRune(bag) || useUpSupply());
  return !isTidy_;
}

bool Pack::isSpare(const Item& item) const {
  return !isWorthCarrying(item) && gainFromWearing(item, path_) <= 0;
}

bool Pack::isWanted(const Item& item) const {
  if (!needsRoomInBag(item.item_type)) return true;
  // Even a spare item is taken for its price: one at 250 is, one at 150 is not.
  return !BagIsFull() && (item.price >= kPriceWorthSelling || !isSpare(item));
}

bool Pack::wearBetterGear(const std::vector<Item>& bag) {
  const auto gain = [&](const Item& item) { return gainFromWearing(item, path_); };
  const auto best = std::ranges::max_element(bag, {}, gain);
  // The test for an empty bag must come first, as there is then no `best` to look at.
  if (best == bag.end() || gain(*best) <= 0) return false;
  selectInBag(best->item_id);
  finger_.press({itemButtonId("iequip", best->item_id), "exit"});
  return true;
}

bool Pack::applyRune(const std::vector<Item>& bag) {
  const auto rune = std::ranges::find(bag, ItemType::Rune, &Item::item_type);
  const std::vector<ItemId> targets = runeTargets();
  // Both are checked before the first tap, so no screen is opened in vain.
  if (rune == bag.end() || targets.empty()) return false;
  finger_.pressPanel("use");
  finger_.press({"showrunes"});
  finger_.selectInGrid("irunes", rune->item_id);
  finger_.press({itemButtonId("applyrune", rune->item_id),
                 fmt::format("runeapply-{}-{}", rune->item_id, targets.front())});
  return true;
}

// An unknown potion or scroll is tried to learn what it is, and a lasting gain is taken at once.
bool Pack::useUpSupply() {
  if (game.current_area == kStartArea) return false;
  for (const Supply& supply : supplies()) {
    const Effects& effect = supply.skill->effect;
    const bool isGift =
        effect.has("GAIN_ABILITY") || effect.has("SUMMON_TREASURE") || effect.has("IDENTIFY");
    // Only skills cast on oneself are tried, so this never needs a target. A known supply that is
    // no gift is kept for later.
    if (supply.skill->skill_target != SkillTarget::Self || (supply.known && !isGift)) continue;
    finger_.useItem(supply.item, game.adventurer);
    return true;
  }
  return false;
}

bool Pack::makeRoom(const std::vector<Item>& bag) {
  if (bag.size() <= kComfortableLoad) return false;
  const auto shown = std::span(bag).first(std::min<std::size_t>(bag.size(), dng_max_bag));
  // The smallest pair goes. Spare items lead with 0 and so go first, the cheapest before the
  // others. If none is spare, the item with the most copies goes: three alike give (1, -3), which
  // is below (1, -1).
  const Item& least = *std::ranges::min_element(shown, {}, [&](const Item& item) {
    const auto copies = std::ranges::count(bag, item.name, &Item::name);
    return isSpare(item) ? std::pair(0, item.price) : std::pair(1, -static_cast<int>(copies));
  });
  selectInBag(least.item_id);
  finger_.press({itemButtonId("itrash", least.item_id)});
  // Throwing away asks for confirmation, which has to be answered before the screen can be left.
  finger_.answer("YES");
  finger_.press({"exit"});
  return true;
}

// Leaves the bag's screen open with the item selected; the caller has to press "exit" when it is
// done.
void Pack::selectInBag(ItemId item) {
  finger_.pressPanel("character");
  finger_.press({"bag_n"});
  finger_.selectInGrid("ichoice", item);
}

}  // namespace hollowmere::bot
