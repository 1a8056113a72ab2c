/*
 * Stores the effects of items, one row for each effect name of an item, and spends the charges of
 * usable ones. Additions pass through insertOrMerge, which adds to an existing row instead of
 * making a second. Row order carries meaning: the last effect of an item supplies its power and
 * its charges. When the charges run out, itemUsed removes the power and, for some types, the item
 * with it.
 */
#include "items/item_effects.h"

#include <fmt/format.h>

#include <optional>

#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/text.h"

namespace hollowmere {
namespace {

constexpr int kEndlessCharges = 99;
constexpr std::string_view kOneDie = "1d";

// Empty only when the item lacks the effect, which is how itemHasEffect tells absence from a
// stored "0".
std::optional<std::string> storedValue(ItemId item, std::string_view name) {
  const auto row =
      db().lastRow("SELECT value1 FROM item_effects WHERE item_id=? AND effect=?", item, name);
  if (!row) return std::nullopt;
  return row->text("value1");
}

// A die counts as its sides, and the sum is a die as soon as one of the two is.
std::string mergedValue(std::string_view old, std::string_view added) {
  // "1d6" and "4" give "1d10"; "2" and "3" give "5".
  const auto sizeOf = [](std::string_view value) {
    return toInt(value.starts_with(kOneDie) ? value.substr(kOneDie.size()) : value);
  };
  const bool isDie = old.starts_with(kOneDie) || added.starts_with(kOneDie);
  return fmt::format("{}{}", isDie ? kOneDie : "", sizeOf(old) + sizeOf(added));
}

void insertOrMerge(ItemId item, std::string_view name, const ItemEffect& effect) {
  if (const auto old = storedValue(item, name)) {
    // Only the value changes: the row keeps its type, its charges and its place in the order, and
    // those of the added effect are dropped.
    db().exec("UPDATE item_effects SET value1=? WHERE item_id=? AND effect=?",
              mergedValue(*old, effect.value), item, name);
    return;
  }
  db().exec(
      "INSERT INTO item_effects (item_id, effect_type, effect, value1, value2, value3, charges) "
      "VALUES (?,?,?,?,'0','0',?)",
      item, effect.type, name, effect.value, effect.charges);
}

}  // namespace

void createItemEffectsTable() {
  recreateTable("item_effects", "item_id, effect_type, effect, value1, value2, value3, charges");
  db().exec("CREATE INDEX item_effects_index ON item_effects (item_id ASC)");
}

void addItemEffect(ItemId item, const ItemEffect& effect) {
  if (effect.name != "ELEMENTAL") {
    insertOrMerge(item, effect.name, effect);
    return;
  }
  // Stored as three separate effects with the same value, so no row named ELEMENTAL is written.
  for (const char* element : {"FIRE", "COLD", "AIR"}) insertOrMerge(item, element, effect);
}

void addItemEffect(ItemId item, EffectType type, std::string_view name, int value) {
  addItemEffect(item, {.type = type, .name = std::string(name), .value = std::to_string(value)});
}

void deleteItemEffects(ItemId item) {
  db().exec("DELETE FROM item_effects WHERE item_id=?", item);
}

std::vector<ItemEffect> itemEffects(ItemId item) {
  std::vector<ItemEffect> effects;
  for (const Row& row :
       db().query("SELECT * FROM item_effects WHERE item_id=? ORDER BY rowid", item)) {
    effects.push_back({.type = static_cast<EffectType>(row.integer("effect_type")),
                       .name = row.text("effect"),
                       .value = row.text("value1"),
                       .charges = row.integer("charges")});
  }
  return effects;
}

bool itemHasEffect(ItemId item, std::string_view name) {
  return storedValue(item, name).has_value();
}

// The text may be a die such as "1d6", not just a plain number.
std::string itemEffectNumber(ItemId item, std::string_view name) {
  return storedValue(item, name).value_or("0");
}

bool isUsable(ItemId item) {
  return getSQLCount("item_effects", "item_id=? AND effect_type=?", item, EffectType::Use) > 0;
}

// Takes the last effect whatever its type, the same row that itemCharges reads.
SkillId getItemPowerID(ItemId item) {
  const std::vector<ItemEffect> effects = itemEffects(item);
  return effects.empty() ? "None" : effects.back().name;
}

int itemCharges(ItemId item) {
  const std::vector<ItemEffect> effects = itemEffects(item);
  return effects.empty() ? 0 : effects.back().charges;
}

void itemUsed(ItemId item) {
  const int charges = itemCharges(item);
  identifyItem(item);
  if (charges >= kEndlessCharges) return;
  // From 2 charges, one use leaves 1 and the next goes on to the deletion below.
  if (charges > 1) {
    db().exec("UPDATE item_effects SET charges=charges-1 WHERE item_id=? AND effect_type=?", item,
              EffectType::Use);
    return;
  }
  db().exec("DELETE FROM item_effects WHERE item_id=? AND effect_type=?", item, EffectType::Use);
  // Compares by the order of ItemType: types up to Manastone lose only their power and stay, while
  // later ones are used up and leave slot, bag and records.
  if (itemInfo(item).item_type > ItemType::Manastone) {
    emptySlotsHolding(item);
    RemoveItemFromInventory(item);
    deleteItem(item);
  }
}

}  // namespace hollowmere
