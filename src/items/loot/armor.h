// The makers of random armour, shields, robes and accessories. Each takes a loot level and returns
// the id of a new item.
#pragma once

#include <optional>
#include <string_view>

#include "items/item_types.h"

namespace hollowmere {

// Leather, chain or plate. Without a class, deeper levels give heavier armour.
ItemId getArmor(int level, std::optional<ArmorClass> armorClass = std::nullopt);
ItemId getShield(int level);
ItemId getRobes(int level);

ItemId getHead(int level);
ItemId getBack(int level);
ItemId getHands(int level);
ItemId getFeet(int level);
ItemId getRing(int level);

// For the workshop, which makes the same kinds under names and prices of its own. A key is the base
// of the kind's icons' names, such as "chainmail" or "tshield".
ItemId addArmorOfKind(std::string_view key, std::string_view name, int power, int price);
ItemId addShieldOfKind(std::string_view key, std::string_view name, int power, int price);

}  // namespace hollowmere
