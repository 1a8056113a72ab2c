/*
 * Keeps the stones in one static table and finds them there by colour or by name. Both lookups go
 * through findStone, which returns a reference into the table, and a stone then builds its icon,
 * counter and label from its own row. The player's count is read from the stats under the
 * counter's name, while addGem makes an item from the same row.
 */
#include "items/manastones.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/item_record.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

// clang-format off
constexpr Manastone kManastones[] = {
    // colour, name, price as an item, at the store to buy and to sell, lore
    {"blue",   "Blue Manastone",    500, 250, 125,
     "Blue manastones are associated with spirit and ice."},
    {"green",  "Green Manastone",   500, 250, 125,
     "Green manastones are associated with dexterity and air."},
    {"red",    "Red Manastone",     500, 250, 125,
     "Red manastones are associated with strength and fire."},
    {"white",  "White Manastone",  1000, 350, 175,
     "White manastones are associated with magic and recovery."},
    {"yellow", "Yellow Manastone",  750, 500, 250,
     "Yellow manastones are associated with holiness and good health."},
};
// clang-format on

const Manastone& findStone(std::string_view Manastone::*field, std::string_view wanted) {
  // The member pointer serves as the projection, so one search covers both columns. A miss gives
  // row 0, which must stay blue for the promised fallback to hold.
  const auto* found = std::ranges::find(kManastones, wanted, field);
  return found == std::end(kManastones) ? kManastones[0] : *found;
}

}  // namespace

std::string Manastone::icon() const {
  return fmt::format("gem_{}.png", colour);
}

std::string Manastone::counter() const {
  return fmt::format("{} gem", colour);
}

int Manastone::owned() const {
  // The stat's name is the counter text itself, such as "red gem", so a change of that wording
  // would no longer find the old counts.
  return getStat(counter());
}

std::string Manastone::counted(int count) const {
  return fmt::format("{} {}{}", count, name, count > 1 ? "s" : "");
}

std::span<const Manastone> manastones() {
  return kManastones;
}

const Manastone& manastoneOf(std::string_view colour) {
  return findStone(&Manastone::colour, colour);
}

const Manastone& manastoneNamed(std::string_view name) {
  return findStone(&Manastone::name, name);
}

ItemId addGem(std::string_view colour) {
  const Manastone& stone = manastoneOf(colour);
  return addMiscItem(stone.name, ItemType::Manastone, stone.icon(), stone.itemPrice);
}

}  // namespace hollowmere
