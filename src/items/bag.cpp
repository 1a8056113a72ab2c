/*
 * Keeps the bag as rows of the inventory table, which hold item ids, while the items themselves
 * live in their records. AddItemToInventory either stores a row or turns the item into a counter;
 * dropItem removes both row and record.
 */
#include "items/bag.h"

#include <fmt/format.h>

#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "items/item_record.h"
#include "items/manastones.h"
#include "screen/abilities/ability_bar.h"
#include "screen/play/panel.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/random.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

void identifyAloud(ItemId item) {
  identifyItem(item);
  status(fmt::format("You have identified the {}.", getItemName(item)));
}

}  // namespace

void createBagTable() {
  recreateTable("inventory", "item_id, quantity");
}

std::vector<Item> bagItems() {
  std::vector<Item> items;
  for (const Row& row : db().query("SELECT item_id FROM inventory ORDER BY rowid")) {
    // A row whose item record is gone is passed over.
    Item item = itemInfo(row.integer("item_id"));
    if (item.exists()) items.push_back(std::move(item));
  }
  return items;
}

bool isInBag(ItemId item) {
  return getSQLCount("inventory", "item_id=?", item) > 0;
}

bool BagIsFull() {
  return getSQLCount("inventory") >= dng_max_bag;
}

bool needsRoomInBag(ItemType type) {
  return type != ItemType::Manastone && type != ItemType::HealingPotion;
}

// Does not check for room; a caller that cares asks BagIsFull first.
void AddItemToInventory(ItemId item, int quantity) {
  if (item <= kFist) return;
  const Item record = itemInfo(item);
  if (needsRoomInBag(record.item_type)) {
    db().exec("INSERT INTO inventory (item_id, quantity) VALUES (?,?)", item, quantity);
    return;
  }
  // The record was read above because its type and name are still needed once it is deleted.
  deleteItem(item);
  if (record.item_type == ItemType::Manastone) {
    raiseStat(manastoneNamed(record.name).counter());
  } else {
    raiseStat("health_potions");
    setup_dungeon_panel();
  }
}

void RemoveItemFromInventory(ItemId item) {
  db().exec("DELETE FROM inventory WHERE item_id=?", item);
}

bool dropItem(ItemId item) {
  if (!isInBag(item)) return false;
  // Or its spell would still be cast once, from an item that is gone.
  if (getStat("active_ability_item_id") == item) clearActiveAbility();
  RemoveItemFromInventory(item);
  deleteItem(item);
  return true;
}

void tryToIdentify(ItemId item) {
  if (isIdentified(item) || !hasSkill("devices")) return;
  // Skill level 15 gives chance(35).
  if (chance(20 + getAbilityLevel(kPlayer, "devices"))) identifyAloud(item);
}

void identifyBag() {
  for (const Item& item : bagItems()) {
    // Asked for each item in turn, so one that became known through an earlier item of its kind
    // gets no second line.
    if (!isIdentified(item.item_id)) identifyAloud(item.item_id);
  }
}

}  // namespace hollowmere
