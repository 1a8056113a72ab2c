/*
 * Makes rune items and spends them on worn gear. A rune item keeps no link to its row in kRunes:
 * inscribeRune finds the row again by the item's name, and runeEffect turns it and the target's
 * power into an effect. The mark then left on the target keeps runeTargets from listing it again.
 */
#include "items/runes.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/loot/power.h"
#include "shell/helpers/random.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

struct Rune {
  std::string_view kind;
  std::string_view name;
  std::string_view element;
  // Differs from the element in the magic row alone: MAGICAL on a weapon, MAGIC in the percentage
  // effects.
  std::string_view weaponEffect;
};

constexpr Rune kRunes[] = {
    {"fire", "Fire Rune", "FIRE", "FIRE"},         {"ice", "Ice Rune", "COLD", "COLD"},
    {"lightning", "Lightning Rune", "AIR", "AIR"}, {"magic", "Magic Rune", "MAGIC", "MAGICAL"},
    {"dark", "Dark Rune", "DARK", "DARK"},
};

constexpr int kRunePrice = 500;

ItemEffect runeEffect(const Rune& rune, const Item& target) {
  // One time in twenty the item's power is ignored for a roll of 1 to 5. Otherwise a target of
  // power 3 gets 30 percent, or 1d4 as weapon damage.
  const int power = oneIn(20) ? Random(5) : std::max(target.power, 1);
  const auto percentage = [&](std::string_view prefix) {
    return ItemEffect{EffectType::StatBonus, fmt::format("{}{}", prefix, rune.element),
                      std::to_string(10 * power)};
  };
  // Tested first, or a staff or symbol would get one of the effects meant for other gear.
  if (target.is(WeaponType::Staff) || target.is(HeldType::HolySymbol)) {
    return percentage("DAMAGEBONUS_");
  }
  // Relies on the order of ItemType: whatever is declared after Held gets a resistance.
  if (target.item_type > ItemType::Held) return percentage("RESIST_");
  return {EffectType::WeaponDamage, std::string(rune.weaponEffect), getWeaponEffectDice(power)};
}

// kNoItem when the slot holds nothing that can take a rune.
ItemId getRuneItemSlot(Slot slot) {
  const ItemId item = itemInSlot(slot);
  // The id is compared first, so no record is looked up for ids up to kFist.
  return item > kFist && !itemInfo(item).rune_applied ? item : kNoItem;
}

}  // namespace

ItemId addRune(std::string_view kind) {
  const auto* named = std::ranges::find(kRunes, kind, &Rune::kind);
  const Rune& rune = named == std::end(kRunes) ? pickOne(kRunes) : *named;
  return addMiscItem(rune.name, ItemType::Rune, fmt::format("rune_{}.png", rune.kind), kRunePrice);
}

std::vector<ItemId> runeTargets() {
  std::vector<ItemId> targets;
  for (const Slot slot : {Slot::RightHand, Slot::LeftHand, Slot::Chest}) {
    if (const ItemId item = getRuneItemSlot(slot); item != kNoItem) targets.push_back(item);
  }
  return targets;
}

bool inscribeRune(ItemId rune, ItemId item) {
  const auto* kind = std::ranges::find(kRunes, itemInfo(rune).name, &Rune::name);
  // Both refusals come before the first change, so a failed attempt leaves rune and target as they
  // were.
  if (kind == std::end(kRunes) || !isInBag(rune)) return false;
  if (std::ranges::count(runeTargets(), item) == 0) return false;

  const Item target = itemInfo(item);
  status(fmt::format("Applied {} to {}.", kind->name, target.name));
  addItemEffect(item, runeEffect(*kind, target));
  markRuneApplied(item);
  RemoveItemFromInventory(rune);
  return true;
}

}  // namespace hollowmere
