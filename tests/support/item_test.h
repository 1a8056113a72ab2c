// The fixture of the item tests: a new character in the hamlet, and ways of handing it things.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "items/bag.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "shell/store/stats.h"
#include "support/game_test.h"
#include "world/chests.h"

namespace hollowmere {

class ItemTest : public GameTest {
 protected:
  void SetUp() override { startNewGame(); }

  static ItemId give(ItemId item) {
    AddItemToInventory(item);
    return item;
  }
  static ItemId wear(ItemId item) {
    wearFromBag(give(item));
    return item;
  }
  static void fillBagTo(std::size_t count) {
    while (bagItems().size() < count) give(ring());
  }
  // A chest under the player's feet.
  static int chestWith(const std::vector<ItemId>& items) {
    const int chest = getDungeonChest(game.adventurer, {.name = "Old Chest", .fill = false});
    for (const ItemId item : items) AddItemToChest(chest, item);
    return chest;
  }

  static ItemId sword(int maxDamage = 8) {
    return addWeapon({.name = "Sword", .max_damage = maxDamage, .subtype = WeaponType::Slashing});
  }
  static ItemId greatSword() {
    return addWeapon({.name = "Great Sword", .subtype = WeaponType::Slashing, .twohanded = true});
  }
  static ItemId staff() { return addWeapon({.name = "Staff", .subtype = WeaponType::Staff}); }
  static ItemId bow() { return addRangedWeapon("Bow", "bowshort0.png", 1, 6, 12, 0, 25); }
  static ItemId symbol() { return addHolySymbol("Symbol", "symbol1.png", 1, 25); }
  static ItemId shield() {
    return addShield("Shield", 12, 1, ShieldType::Small, "sshield0.png", 25, 0);
  }
  static ItemId armor(ArmorClass armorClass, int power = 0) {
    return addArmor("Mail", 5, 10, armorClass, "chainmail0.png", 25, power);
  }
  static ItemId ring(int price = 250) {
    return addMiscItem("Ring", ItemType::Ring, "ring1.png", price);
  }

  static std::vector<ItemId> bagIds() {
    std::vector<ItemId> ids;
    for (const Item& item : bagItems()) ids.push_back(item.item_id);
    return ids;
  }
  // Each effect as type:name=value, such as "5:FIRE=1d4", with blanks between them.
  static std::string effectsOf(ItemId item) {
    std::vector<std::string> texts;
    for (const ItemEffect& effect : itemEffects(item)) {
      texts.push_back(
          fmt::format("{}:{}={}", static_cast<int>(effect.type), effect.name, effect.value));
    }
    return fmt::format("{}", fmt::join(texts, " "));
  }
  // Such as "+1 Mace|mace1.png|250 gp|4-9 d10 h1 p1|4:MAGICWEAPON=1". The numbers are damage,
  // delay, to-hit and parry; or block and delay; or armour and reduction.
  static std::string summaryOf(ItemId id) {
    const Item item = itemInfo(id);
    std::string numbers;
    if (item.max_damage > 0) {
      numbers = fmt::format("{}-{} d{} h{} p{}", item.min_damage, item.max_damage, item.delay,
                            item.tohit_bonus, item.parry_bonus);
    } else if (item.item_type == ItemType::Shield) {
      numbers = fmt::format("b{} d{}", item.block_bonus, item.delay);
    } else if (item.item_type == ItemType::Armor) {
      numbers = fmt::format("a{} r{}", item.armor, item.armor_reduction);
    }
    return fmt::format("{}|{}|{} gp|{}|{}", item.name, item.icon, item.price, numbers,
                       effectsOf(id));
  }

  // The ids of the buttons on the screen that begin with `prefix`.
  std::vector<std::string> buttonsLike(std::string_view prefix) const {
    std::vector<std::string> ids;
    for (const platform::Shown& button : buttons()) {
      if (button.name.starts_with(prefix)) ids.push_back(button.name);
    }
    return ids;
  }
  // Taps the button whose id is these parts joined by "-", which must be on the screen.
  void press(std::string id, const auto&... parts) {
    ((id += fmt::format("-{}", parts)), ...);
    EXPECT_TRUE(tapButton(id)) << "no button " << id << " on: " << screenText();
  }
};

}  // namespace hollowmere
