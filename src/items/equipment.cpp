/*
 * Keeps what the player wears in the character_slots table and derives the rest from it. A change
 * of slot has two results to renew: the stat modifiers, which FixStatMods rebuilds, and the
 * passive effects in game.pc_effects, which setupPCEffects rebuilds. Both read the slots through
 * wornEffects, so the slots must be written first. Whether an item may be worn is a separate
 * question, answered by equipRefusal and canEquip; wearFromBag expects its caller to have asked.
 */
#include "items/equipment.h"

#include <algorithm>

#include "combat/classes/held_classes.h"
#include "combat/fight/gear.h"
#include "combat/skills/known_skills.h"
#include "items/bag.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "screen/play/figure.h"
#include "screen/play/vitals.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

// The skill that a kind of item asks for.
struct Proficiency {
  ItemType type;
  int subtype;
  std::string_view skill;
  std::string_view refusal;

  // `auto kind` lets weapon, held and armour enums share one table. As an int the subtype no
  // longer tells which enum it came from, so it means something only together with `type`.
  constexpr Proficiency(ItemType itemType, auto kind, std::string_view needs, std::string_view text)
      : type(itemType), subtype(static_cast<int>(kind)), skill(needs), refusal(text) {}
};

// A kind of item without a row here asks for no skill, except shields, which skillRefusal handles
// itself.
constexpr Proficiency kProficiencies[] = {
    {ItemType::Weapon, WeaponType::Slashing, "slashing", "This weapon requires slashing skill."},
    {ItemType::Weapon, WeaponType::Piercing, "piercing", "This weapon requires piercing skill."},
    {ItemType::Weapon, WeaponType::Crushing, "crushing", "This weapon requires crushing skill."},
    {ItemType::Weapon, WeaponType::Staff, "staffs", "This weapon requires magical staffs skill."},
    {ItemType::Held, HeldType::Bow, "ranged", "This weapon requires ranged skill."},
    {ItemType::Armor, ArmorClass::Leather, "leather", "This armor requires leather skill."},
    {ItemType::Armor, ArmorClass::Chain, "chain", "This armor requires chain skill."},
    {ItemType::Armor, ArmorClass::Plate, "plate", "This armor requires plate skill."},
};

// Only vampires are refused by race. The name is lowered first, so its capitals do not matter.
std::string_view raceRefusal(const Item& item) {
  if (lower(getRace()) != "vampire") return "";
  if (itemHasEffect(item.item_id, "LIGHT")) return "You cannot wield sunlight weapons.";
  if (itemHasEffect(item.item_id, "HOLY")) return "You cannot wield holy weapons.";
  return "";
}

std::string_view skillRefusal(const Item& item) {
  if (item.item_type == ItemType::Shield && !hasSkill("block")) {
    return "Equipping a shield requires the block skill.";
  }
  for (const Proficiency& needed : kProficiencies) {
    if (needed.type == item.item_type && needed.subtype == item.subtype &&
        !hasSkill(needed.skill)) {
      return needed.refusal;
    }
  }
  return "";
}

// A bow does not stand in the way of a two-handed weapon: it goes into the bag.
std::string_view handsRefusal(const Item& item, const Item& wielded) {
  if (item.item_type == ItemType::Weapon && item.twohanded &&
      itemInSlot(Slot::LeftHand) != kNoItem && !hasRangedWeapon()) {
    return "You have a shield equipped.";
  }
  if (item.item_type == ItemType::Shield && wielded.twohanded) {
    return "You have a two-handed weapon equipped.";
  }
  return "";
}

// Lack of skill is reported before full hands. The race taboo is left to equipRefusal.
std::string_view handlingRefusal(const Item& item, const Item& wielded) {
  const std::string_view unskilled = skillRefusal(item);
  return unskilled.empty() ? handsRefusal(item, wielded) : unskilled;
}

// Only writes advice to the log and decides nothing. `isRefused` silences just the warning about
// casting with a shield; the lines on hand-to-hand damage appear either way.
void adviseOn(const Item& item, const Item& wielded, bool isRefused) {
  const std::string weakerBlows = "Your hand-to-hand damage will be lower while ";
  const bool fightsBareHanded = wielded.is(WeaponType::HandToHand);
  if (item.is(WeaponType::HandToHand) && hasShield()) status(weakerBlows + "weilding a shield");
  if (item.item_type == ItemType::Shield) {
    if (!isRefused && getClassLevel("Mage") > 0) {
      status("You may have difficulty casting spells while wielding the " + item.name);
    }
    if (fightsBareHanded) status(weakerBlows + "weilding the " + item.name);
  }
  if (fightsBareHanded && item.armorClass() > ArmorClass::Leather) {
    status(weakerBlows + "wearing " + item.name);
  }
}

// An empty slot holds 0, which the condition leaves out.
std::vector<ItemId> wornIds() {
  std::vector<ItemId> ids;
  for (const Row& row :
       db().query("SELECT item_id FROM character_slots WHERE item_id>0 ORDER BY slot")) {
    ids.push_back(row.integer("item_id"));
  }
  return ids;
}

std::vector<ItemEffect> wornEffects() {
  std::vector<ItemEffect> all;
  for (const ItemId item : wornIds()) {
    for (ItemEffect& effect : itemEffects(item)) all.push_back(std::move(effect));
  }
  return all;
}

// An item carries at most one effect of a name.
std::vector<ItemEffect> wornEffectsNamed(std::string_view name) {
  std::vector<ItemEffect> named = wornEffects();
  std::erase_if(named, [name](const ItemEffect& effect) { return effect.name != name; });
  return named;
}

int armorDelay(ArmorClass armor) {
  switch (armor) {
    case ArmorClass::Chain: return 1;
    case ArmorClass::Plate: return 2;
    default: return 0;
  }
}

}  // namespace

ItemId itemInSlot(Slot slot) {
  return db().value("SELECT item_id FROM character_slots WHERE slot=?", slot).toInt();
}

std::vector<Item> wornItems() {
  std::vector<Item> items;
  for (const ItemId item : wornIds()) items.push_back(itemInfo(item));
  return items;
}

bool isWorn(ItemId item) {
  // Empty slots hold kNoItem, so without the first test "no item" would count as worn whenever a
  // slot is free.
  return item != kNoItem && getSQLCount("character_slots", "item_id=?", item) > 0;
}

bool hasRangedWeapon() {
  return getActiveRanged() != kNoItem;
}

int getMaxItemEffect(std::string_view name) {
  int largest = 0;
  for (const ItemEffect& effect : wornEffectsNamed(name)) {
    largest = std::max(largest, toInt(effect.value));
  }
  return largest;
}

int getTotalItemEffect(std::string_view name) {
  int total = 0;
  for (const ItemEffect& effect : wornEffectsNamed(name)) total += toInt(effect.value);
  return total;
}

bool wearsEffect(std::string_view passive) {
  // Reads the list that setupPCEffects built, not the slots, so it is only as fresh as the last
  // call of that function.
  return std::ranges::find(game.pc_effects, passive) != game.pc_effects.end();
}

int wornAmount(std::string_view name) {
  // The stat holds the worn bonuses already; only a passive effect needs a look at the items.
  int amount = getStat(name);
  if (!wearsEffect(name)) return amount;
  for (const ItemEffect& effect : wornEffectsNamed(name)) {
    // With a stat of 3 and two passive effects valued 0 and 2, the result is 3 + 1 + 2 = 6. Stat
    // bonuses are skipped here, or they would count twice.
    if (effect.type == EffectType::Passive) amount += std::max(1, toInt(effect.value));
  }
  return amount;
}

// The race taboo comes first, so it hides any refusal for skill or hands.
std::string_view equipRefusal(const Item& item) {
  const std::string_view taboo = raceRefusal(item);
  return taboo.empty() ? handlingRefusal(item, itemInfo(itemInSlot(Slot::RightHand))) : taboo;
}

std::string canEquip(ItemId item) {
  const Item record = itemInfo(item);
  const Item wielded = itemInfo(itemInSlot(Slot::RightHand));
  adviseOn(record, wielded, !handlingRefusal(record, wielded).empty());
  return std::string(equipRefusal(record));
}

// The slot is written first because FixStatMods reads the worn items back from the table. The
// passive effects are not renewed here; wearFromBag does that itself.
void AddItemToSlot(Slot slot, ItemId item) {
  db().exec("UPDATE character_slots SET item_id=? WHERE slot=?", item, slot);
  FixStatMods();
  drawAdventurer();
}

// Changes the rows and nothing else: modifiers, passive effects and figure stay as they were until
// the caller renews them.
void emptySlotsHolding(ItemId item) {
  db().exec("UPDATE character_slots SET item_id=0 WHERE item_id=?", item);
}

bool wearFromBag(ItemId item, WeaponDelays delays) {
  const Item record = itemInfo(item);
  const Slot slot = itemSlot(record.item_type);
  if (slot == Slot::None || !isInBag(item)) return false;

  // Must be read before AddItemToSlot overwrites it, or the replaced item would be lost. When it
  // is the Fist or nothing, AddItemToInventory ignores it.
  const ItemId old = itemInSlot(slot);
  AddItemToSlot(slot, item);
  RemoveItemFromInventory(item);
  AddItemToInventory(old);
  if (slot == Slot::RightHand) {
    const ItemId offHand = itemInSlot(Slot::LeftHand);
    // A two-handed weapon put on over a sword, with a bow in the left hand, sends both sword and
    // bow to the bag. From 28 rows the bag then goes to 28 - 1 + 2 = 29, since nothing here checks
    // for room.
    if (record.twohanded && offHand != kNoItem) {
      AddItemToInventory(offHand);
      AddItemToSlot(Slot::LeftHand, kNoItem);
    }
    if (old != kNoItem && delays == WeaponDelays::HandOver) invCheckWeaponDelays(item, old);
  }
  refreshPCStats();
  // Runs last, when both hands are settled, so the effects of an item just put away are dropped.
  setupPCEffects();
  return true;
}

// Taking off a weapon leaves the right hand empty; checkEquippedWeapon is what puts the Fist
// there. As emptySlotsHolding only writes the rows, the renewals follow here.
void unequipItem(ItemId item) {
  if (item == kFist || !isWorn(item)) return;
  AddItemToInventory(item);
  emptySlotsHolding(item);
  setupPCEffects();
  FixStatMods();
  refreshPCStats();
  drawAdventurer();
}

void checkEquippedWeapon() {
  if (itemInSlot(Slot::RightHand) == kNoItem) AddItemToSlot(Slot::RightHand, kFist);
  refreshPCStats();
}

// Clears before adding, so it can run any number of times without bonuses piling up. The modifiers
// must be complete before setupPCStats is called.
void FixStatMods() {
  clearStatMods();
  for (const ItemEffect& effect : wornEffects()) {
    if (effect.type == EffectType::StatBonus) addStatMod(effect.name, toInt(effect.value));
  }
  setStat("armor_delay", armorDelay(itemInfo(itemInSlot(Slot::Chest)).armorClass()));
  setupPCStats();
  refreshCharacterStats();
}

void setupPCEffects() {
  game.pc_effects.clear();
  for (const ItemEffect& effect : wornEffects()) {
    // Two worn items with the same passive effect give two entries; wearsEffect asks only whether
    // there is one.
    if (effect.type == EffectType::Passive) game.pc_effects.push_back(effect.name);
  }
}

}  // namespace hollowmere
