/*
 * Finds the player's fighting gear by reading the right hand, left hand and chest slots at each
 * call, and keeps no state. The getters for the left hand all test the same item, each for its own
 * kind.
 */
#include "combat/fight/gear.h"

#include "combat/skills/skill_list.h"
#include "items/equipment.h"
#include "items/item_record.h"

namespace hollowmere {
namespace {

// Bows, holy symbols and shields are all held in the left hand.
Item leftHandItem() {
  return itemInfo(itemInSlot(Slot::LeftHand));
}

ItemId heldItem(HeldType type) {
  const Item item = leftHandItem();
  return item.is(type) ? item.item_id : kNoItem;
}

}  // namespace

ItemId getPrimaryWeapon() {
  return itemInSlot(Slot::RightHand);
}

ItemId getActiveWeapon(std::string_view skill) {
  if (skillInfo(skill).skill_type == "ranged") return getActiveRanged();
  const Item item = itemInfo(getPrimaryWeapon());
  // Item types are ordered, and those before Shield count as weapons. getPrimaryWeapon, in
  // contrast, returns whatever the right hand holds.
  return item.item_type < ItemType::Shield ? item.item_id : kNoItem;
}

ItemId getActiveRanged() {
  return heldItem(HeldType::Bow);
}

ItemId getPCHolySymbol() {
  return heldItem(HeldType::HolySymbol);
}

ItemId getPCShield() {
  const Item item = leftHandItem();
  return item.item_type == ItemType::Shield ? item.item_id : kNoItem;
}

bool hasShield() {
  return getPCShield() != kNoItem;
}

Item getPCArmor() {
  return itemInfo(itemInSlot(Slot::Chest));
}

ArmorClass getPCArmorType() {
  return getPCArmor().armorClass();
}

}  // namespace hollowmere
