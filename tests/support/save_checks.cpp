/*
 * Audits the open save and words each broken rule as one line, so an empty list means that nothing
 * was found. Items are checked by counting the places that hold each id and comparing the counts
 * with the item records, in both directions. Maps are checked row by row against the size that the
 * area itself declares.
 */
#include "support/save_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "items/equipment.h"
#include "items/manastones.h"
#include "items/trade/store.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"
#include "shell/store/player_row.h"
#include "shell/store/stats.h"
#include "world/areas.h"

namespace hollowmere {
namespace {

std::map<ItemId, int> countHolders() {
  std::map<ItemId, int> holders;
  for (const Row& row : db().query("SELECT item_id FROM inventory UNION ALL "
                                   "SELECT item_id FROM character_slots UNION ALL "
                                   "SELECT item_id FROM chest_items")) {
    // The record query in itemFaults() begins above id 1, so id 1, if counted here, would be
    // reported as having no record.
    if (row.first().toInt() > kFist) ++holders[row.first().toInt()];
  }
  for (const StockKind kind : {StockKind::Combat, StockKind::Magic}) {
    for (const ItemId item : storeStock(kind)) ++holders[item];
  }
  return holders;
}

// The rows must run 1, 2, 3 up to the width without a gap, each splitting into exactly `height`
// cells with none empty. Rows 1, 2, 4 fail at the third, where `x` has become 3.
bool isWhole(std::string_view table, AreaId area) {
  const AreaInfo info = areaInfo(area);
  int x = 0;
  for (const Row& row : db().query(selectText("row, value", table, "level=? ORDER BY row"), area)) {
    const std::vector<std::string> cells = explode(row.text("value"), ',');
    if (row.integer("row") != ++x || std::ssize(cells) != info.height) return false;
    if (std::ranges::count(cells, "") > 0) return false;
  }
  // Without rows the loop finds no fault, so the count must be checked as well.
  return x > 0 && x == info.width;
}

}  // namespace

std::vector<std::string> itemFaults() {
  std::vector<std::string> faults;
  std::map<ItemId, int> holders = countHolders();
  for (const Row& row : db().query("SELECT item_id, item_type, name FROM items WHERE item_id>1")) {
    const ItemId item = row.integer("item_id");
    // An id that nobody holds gets a count of 0 here. Erasing each id that has a record leaves
    // only those without one for the loop below.
    const int places = holders[item];
    holders.erase(item);
    // A spent rune keeps its record.
    if (places == 1 || (places == 0 && row["item_type"] == Value(ItemType::Rune))) continue;
    faults.push_back(fmt::format("item {} ({}) is in {} places", item, row.text("name"), places));
  }
  for (const auto& held : holders) {
    faults.push_back(fmt::format("item {} is held but has no record", held.first));
  }
  if (getSQLCount("item_effects", "item_id NOT IN (SELECT item_id FROM items)") > 0) {
    faults.emplace_back("an effect has outlived its item");
  }
  if (itemInSlot(Slot::RightHand) == kNoItem) faults.emplace_back("the right hand is empty");

  std::vector<std::string> purses{"gold", "health_potions"};
  for (const Manastone& stone : manastones()) purses.push_back(stone.counter());
  for (const std::string& purse : purses) {
    if (getStat64(purse) < 0) faults.push_back(purse + " is below zero");
  }
  return faults;
}

std::vector<std::string> mapFaults() {
  std::vector<std::string> faults;
  const PlayerRow player = readPlayerRow();
  std::set<AreaId> areas{kStartArea, player.current_area};
  for (const Row& row : db().query("SELECT DISTINCT level FROM area_data")) {
    areas.insert(row.first().toInt());
  }
  // The set starts with the hamlet and the player's area. Standing in area 5 with rows of area 4
  // left over makes three entries.
  if (areas.size() > 2) faults.emplace_back("more than one dungeon level is saved");
  for (const AreaId area : areas) {
    for (const std::string_view table : {"area_data", "dng_fog"}) {
      if (!isWhole(table, area)) faults.push_back(fmt::format("{} of {} is torn", table, area));
    }
  }
  const AreaInfo here = areaInfo(player.current_area);
  const Pos at = player.cell;
  if (at.x < 1 || at.y < 1 || at.x > here.width || at.y > here.height) {
    faults.push_back(fmt::format("the player is off the map, at {},{}", at.x, at.y));
  }
  return faults;
}

}  // namespace hollowmere
