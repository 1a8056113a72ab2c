// Containers and what lies in them (`chest_items`). Every item is a row of its own, and a
// container's gold is the one row whose item is kNoItem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/helpers/types.h"
#include "world/specials.h"

namespace hollowmere {

struct NewChest {
  int special = 0;  // The image code; 0 picks one of the plain chests.
  std::string name;
  std::string description;
  Block block = Block::Low;
  bool fill = true;  // With the ordinary loot of the level.
  std::string monster_id;
};

// The container on the cell: the one that is there already, or else a new one.
SpecialId getDungeonChest(Pos at, const NewChest& chest = {});
std::string getChestName(SpecialId chest);

std::int64_t getChestGold(SpecialId chest);
// Replaces the container's gold; 0 removes it.
void setChestGold(SpecialId chest, std::int64_t amount);

void AddItemToChest(SpecialId chest, ItemId item, int quantity = 1);
// The items in the order they were added, without the gold.
std::vector<ItemId> chestItems(SpecialId chest);
int getChestQuantity(SpecialId chest, ItemId item);
void deleteItemFromChest(SpecialId chest, ItemId item);
// Destroys all that lies in the containers of dungeon levels.
void emptyDungeonChests();

}  // namespace hollowmere
