/*
 * Keeps items as rows of one table and turns a row back into an Item on request. Each maker fills
 * the columns that its kind of item needs and returns the new row's id. A second table lists
 * identified names, so knowledge belongs to a name and not to a single item: identifying one wand
 * reveals its namesakes too. createItemTables has to run before the makers, because it builds the
 * tables that they write to.
 */
#include "items/item_record.h"

#include "items/bag.h"
#include "items/item_effects.h"
#include "shell/helpers/queries.h"

namespace hollowmere {
namespace {

// The id is that of the latest insert on the connection, so a maker calls this straight after its
// own INSERT; another insert in between would yield the wrong id.
ItemId lastItemId() {
  return static_cast<ItemId>(db().lastInsertId());
}

// Healing potions have an item type of their own and so count as known from the start, as does the
// empty record of a missing item, whose type is None.
bool isKnown(const Item& item) {
  const bool startsUnknown = item.item_type == ItemType::Wand ||
                             item.item_type == ItemType::Scroll ||
                             item.item_type == ItemType::Potion;
  return !startsUnknown || getSQLCount("identified_items", "name=?", item.name) > 0;
}

// Adds a row without looking for an equal one; identifyItem checks first, which keeps a name from
// piling up.
void markIdentified(std::string_view name) {
  db().exec("INSERT INTO identified_items (name) VALUES (?)", name);
}

}  // namespace

void createIdentifiedTable() {
  recreateTable("identified_items", "name");
  // Must equal the scroll's name in consumables.cpp letter for letter, because isKnown compares
  // names.
  markIdentified("Scroll of Portal");
}

void createItemTables() {
  // AUTOINCREMENT keeps SQLite from giving a deleted row's id to a later item, which a plain
  // integer key could do.
  recreateTable("items",
                "item_id INTEGER PRIMARY KEY AUTOINCREMENT, item_type, name, icon, min_damage, "
                "max_damage, delay, tohit_bonus, parry_bonus, subtype, twohanded, next_offense, "
                "next_defense, block_bonus, armor, armor_reduction, dropable, mob_id, special, "
                "description, can_parry, price, rune_applied DEFAULT 0, power DEFAULT 0");
  createIdentifiedTable();
  createItemEffectsTable();
  createBagTable();
  addWeapon({.name = "Fist",
             .min_damage = 1,
             .max_damage = 6,
             .delay = 8,
             .parry_bonus = -4,
             .subtype = WeaponType::HandToHand,
             .icon = "fist.png",
             .can_parry = false});
}

void deleteItem(ItemId item) {
  deleteItemEffects(item);
  db().exec("DELETE FROM items WHERE item_id=?", item);
}

// A bow is stored as Held with the subtype Bow, so itemSlot sends it to the left hand; other
// weapons keep their own subtype, such as 3 for Crushing.
ItemId addWeapon(const WeaponSpec& weapon) {
  const bool isBow = weapon.subtype == WeaponType::Ranged;
  db().exec(
      "INSERT INTO items (item_type, subtype, name, icon, min_damage, max_damage, delay, "
      "tohit_bonus, parry_bonus, twohanded, can_parry, price, power) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
      isBow ? ItemType::Held : ItemType::Weapon,
      isBow ? static_cast<int>(HeldType::Bow) : static_cast<int>(weapon.subtype), weapon.name,
      weapon.icon, weapon.min_damage, weapon.max_damage, weapon.delay, weapon.tohit_bonus,
      weapon.parry_bonus, weapon.twohanded, weapon.can_parry, weapon.price, weapon.power);
  return lastItemId();
}

// Power is bound twice, once as the to-hit bonus and once as the power itself. addHolySymbol does
// the same.
ItemId addRangedWeapon(std::string_view name, std::string_view icon, int minDamage, int maxDamage,
                       int delay, int power, int price) {
  db().exec(
      "INSERT INTO items (item_type, subtype, name, icon, min_damage, max_damage, delay, "
      "tohit_bonus, power, price) VALUES (?,?,?,?,?,?,?,?,?,?)",
      ItemType::Held, HeldType::Bow, name, icon, minDamage, maxDamage, delay, power, power, price);
  return lastItemId();
}

ItemId addShield(std::string_view name, int delay, int blockBonus, ShieldType subtype,
                 std::string_view icon, int price, int power) {
  db().exec(
      "INSERT INTO items (item_type, subtype, name, icon, delay, block_bonus, price, power) "
      "VALUES (?,?,?,?,?,?,?,?)",
      ItemType::Shield, subtype, name, icon, delay, blockBonus, price, power);
  return lastItemId();
}

ItemId addHolySymbol(std::string_view name, std::string_view icon, int power, int price) {
  db().exec(
      "INSERT INTO items (item_type, subtype, name, icon, tohit_bonus, power, price) "
      "VALUES (?,?,?,?,?,?,?)",
      ItemType::Held, HeldType::HolySymbol, name, icon, power, power, price);
  return lastItemId();
}

ItemId addArmor(std::string_view name, int armor, int reduction, ArmorClass subtype,
                std::string_view icon, int price, int power) {
  db().exec(
      "INSERT INTO items (item_type, subtype, name, icon, armor, armor_reduction, price, power) "
      "VALUES (?,?,?,?,?,?,?,?)",
      ItemType::Armor, subtype, name, icon, armor, reduction, price, power);
  return lastItemId();
}

// The stored power is 1 whatever power was rolled for the item, so the strength of a ring or cloak
// shows only in its effects, name and price.
ItemId addMiscItem(std::string_view name, ItemType type, std::string_view icon, int price) {
  db().exec("INSERT INTO items (item_type, name, icon, price, power) VALUES (?,?,?,?,1)", type,
            name, icon, price);
  return lastItemId();
}

// Both early returns give a default Item, whose exists() is false, so callers can read its fields
// without a check. Columns are read by name, and the initialisers must stay in the order in which
// Item declares its fields.
Item itemInfo(ItemId item) {
  if (item == kNoItem) return {};
  const auto row = db().lastRow("SELECT * FROM items WHERE item_id=?", item);
  if (!row) return {};
  return {.item_id = item,
          .item_type = static_cast<ItemType>(row->integer("item_type")),
          .subtype = row->integer("subtype"),
          .name = row->text("name"),
          .icon = row->text("icon"),
          .min_damage = row->integer("min_damage"),
          .max_damage = row->integer("max_damage"),
          .delay = row->integer("delay"),
          .tohit_bonus = row->integer("tohit_bonus"),
          .parry_bonus = row->integer("parry_bonus"),
          .twohanded = row->integer("twohanded") > 0,
          .can_parry = row->integer("can_parry") > 0,
          .block_bonus = row->integer("block_bonus"),
          .armor = row->integer("armor"),
          .armor_reduction = row->integer("armor_reduction"),
          .price = row->integer("price"),
          .power = row->integer("power"),
          .rune_applied = row->integer("rune_applied") > 0};
}

// Rings go to the right finger; LeftFinger and Neck are never returned here.
Slot itemSlot(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return Slot::RightHand;
    case ItemType::Held:
    case ItemType::Shield: return Slot::LeftHand;
    case ItemType::Armor: return Slot::Chest;
    case ItemType::Headgear: return Slot::Head;
    case ItemType::Gloves: return Slot::Hands;
    case ItemType::Boots: return Slot::Feet;
    case ItemType::Cloak: return Slot::Back;
    case ItemType::Ring: return Slot::RightFinger;
    default: return Slot::None;
  }
}

// The bow test has to come before the cast: Bow is subtype 1, which as a WeaponType would read as
// Slashing. A missing item has subtype 0 and gives None.
WeaponType getWeaponType(ItemId item) {
  const Item weapon = itemInfo(item);
  return weapon.is(HeldType::Bow) ? WeaponType::Piercing : static_cast<WeaponType>(weapon.subtype);
}

void markRuneApplied(ItemId item) {
  db().exec("UPDATE items SET rune_applied=1 WHERE item_id=?", item);
}

void invCheckWeaponDelays(ItemId newItem, ItemId oldItem) {
  // Read before either update, because the second one clears these counters. With 12 and 5 on the
  // old weapon, the new one ends with 12 and 5 and the old one with 0 and 0. A missing old weapon
  // is replaced by an empty Row.
  const Row old =
      db().lastRow("SELECT next_offense, next_defense FROM items WHERE item_id=?", oldItem)
          .value_or(Row());
  constexpr std::string_view kSetDelays =
      "UPDATE items SET next_offense=?, next_defense=? WHERE item_id=?";
  db().exec(kSetDelays, old.integer("next_offense"), old.integer("next_defense"), newItem);
  db().exec(kSetDelays, 0, 0, oldItem);
}

bool isIdentified(ItemId item) {
  return isKnown(itemInfo(item));
}

void identifyItem(ItemId item) {
  const Item record = itemInfo(item);
  if (!isKnown(record)) markIdentified(record.name);
}

// Works from the record's type when the name is unknown, so the answer tells the kind of item but
// not which one it is. A missing item yields its empty name.
std::string getItemName(ItemId item) {
  const Item record = itemInfo(item);
  if (isKnown(record)) return record.name;
  switch (record.item_type) {
    case ItemType::Wand: return "an unidentified wand";
    case ItemType::Scroll: return "an unidentified scroll";
    case ItemType::Potion: return "an unidentified potion";
    default: return "an unidentified object";
  }
}

}  // namespace hollowmere
