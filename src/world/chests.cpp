/*
 * Finds or makes the container on a cell and keeps its contents as rows of `chest_items`. Gold
 * shares the table under kNoItem, so the queries for items ask for ids above 0, and the gold
 * functions reuse the helpers for items.
 */
#include "world/chests.h"

#include "items/item_record.h"
#include "items/loot/power.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/random.h"
#include "world/loot.h"

namespace hollowmere {
namespace {

constexpr int kPlainChestLooks = 7;

SpecialId findOrMakeContainer(Pos at, const NewChest& chest) {
  // Plain chests have the odd image codes: a roll of 3 gives 3 * 2 - 1 = 5.
  const int image = chest.special != 0 ? chest.special : Random(kPlainChestLooks) * 2 - 1;
  const std::vector<Special> present = specialsAt(at, SpecialType::Container);
  // A container already on the cell keeps its own name, look and block; those in `chest` are
  // ignored.
  if (!present.empty()) return present.back().id;
  return setDungeonSpecial({.at = at,
                            .type = SpecialType::Container,
                            .special = image,
                            .name = chest.name,
                            .description = chest.description,
                            .block = chest.block,
                            .monster_id = chest.monster_id});
}

Value quantityOf(SpecialId chest, ItemId item) {
  return getSQLValue("quantity", "chest_items", "chest_id=? AND item_id=?", chest, item);
}

void addRow(SpecialId chest, ItemId item, std::int64_t quantity) {
  db().exec("INSERT INTO chest_items (chest_id, item_id, quantity) VALUES (?,?,?)", chest, item,
            quantity);
}

}  // namespace

SpecialId getDungeonChest(Pos at, const NewChest& chest) {
  const SpecialId id = findOrMakeContainer(at, chest);
  // Runs for a container that was already there as well as for a new one.
  if (chest.fill) getChestContents(id, fixDungeonPower());
  return id;
}

std::string getChestName(SpecialId chest) {
  const std::optional<Special> container = findSpecial(chest);
  return container ? container->name : "";
}

std::int64_t getChestGold(SpecialId chest) {
  return quantityOf(chest, kNoItem).toInt64();
}

void setChestGold(SpecialId chest, std::int64_t amount) {
  // Removing the old row first keeps the gold to a single row, and an amount of 0 leaves none.
  deleteItemFromChest(chest, kNoItem);
  if (amount != 0) addRow(chest, kNoItem, amount);
}

// Nothing is looked up or cleared first: an item added twice to one container has two rows, and
// chestItems lists it twice.
void AddItemToChest(SpecialId chest, ItemId item, int quantity) {
  addRow(chest, item, quantity);
}

std::vector<ItemId> chestItems(SpecialId chest) {
  std::vector<ItemId> items;
  for (const Row& row :
       db().query("SELECT item_id FROM chest_items WHERE chest_id=? AND item_id>0", chest)) {
    items.push_back(row.first().toInt());
  }
  return items;
}

int getChestQuantity(SpecialId chest, ItemId item) {
  return quantityOf(chest, item).toInt();
}

void deleteItemFromChest(SpecialId chest, ItemId item) {
  db().exec("DELETE FROM chest_items WHERE chest_id=? AND item_id=?", chest, item);
}

// What a raised corpse left behind belongs to no container, and goes too.
void emptyDungeonChests() {
  const std::string outsideTown =
      " FROM chest_items WHERE chest_id NOT IN (SELECT id FROM dng_specials WHERE level=0)";
  // The item records go first, because the rows that name them are gone after the DELETE below.
  // Gold has no item record, so its rows are skipped here.
  for (const Row& row : db().query("SELECT item_id" + outsideTown + " AND item_id>0")) {
    deleteItem(row.first().toInt());
  }
  db().exec("DELETE" + outsideTown);
}

}  // namespace hollowmere
