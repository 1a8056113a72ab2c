// The automatic player's belongings: what it takes from a chest, wears, tries out and throws away,
// and what it has at hand in a fight.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "bot/careers.h"
#include "bot/finger.h"
#include "combat/skills/skill_list.h"
#include "items/item_types.h"
#include "world/specials.h"

namespace hollowmere::bot {

// A potion, scroll or wand in the bag.
struct Supply {
  ItemId item = kNoItem;
  const SkillInfo* skill = nullptr;
  bool known = false;
};

std::vector<Supply> supplies();
// A known one whose skill has the token.
std::optional<ItemId> supplyWith(std::string_view token);

class Pack {
 public:
  Pack(Finger& finger, Path path) : finger_(finger), path_(path) {}

  // The container holds gold, or something that has not been turned down before.
  bool isWorthOpening(SpecialId chest) const;
  // Deals with the open container and closes it.
  void loot();
  // Does one chore outside a fight; false when there is none.
  bool tidy();
  // There may be new chores: the bag or the character has changed.
  void reconsider() { isTidy_ = false; }
  // It is in the bag only to be sold.
  bool isSpare(const Item& item) const;

 private:
  bool isWanted(const Item& item) const;
  bool wearBetterGear(const std::vector<Item>& bag);
  bool applyRune(const std::vector<Item>& bag);
  bool useUpSupply();
  bool makeRoom(const std::vector<Item>& bag);
  void selectInBag(ItemId item);

  Finger& finger_;
  Path path_;
  std::set<ItemId> turnedDown_;
  bool isTidy_ = false;
};

}  // namespace hollowmere::bot
