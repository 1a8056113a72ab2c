// The things on a level that act when they are reached (`dng_specials`): containers, which are
// chests and corpses, and fixtures, which are traps, fountains and altars. This module keeps their
// rows and knows their images.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/helpers/types.h"
#include "world/cell.h"

namespace hollowmere {

// The id of a row. A container's id is its chest id.
using SpecialId = int;

enum class SpecialType { Container = 1, Fixture = 2 };

enum class TrapType {
  None = 0,
  Damage = 1,
  FountainOrAltar = 2,
  Teleport = 3,
  Summon = 4,
  SummonSpikes = 5,
  SummonSpikesAndMob = 11,
  PlayerTrap = 99,
  Chute = 100,
};

// Image codes of containers. Opening one raises its code by one; plain chests are 1, 3, ... 13.
inline constexpr int kCorpseImage = 101;
inline constexpr int kAltarChestImage = 106;
inline constexpr int kBeastCorpseImage = 110;
inline constexpr int kSpikesCorpseImage = 112;
inline constexpr int kIceSpikesCorpseImage = 114;

// Image codes of fixtures.
inline constexpr int kHiddenFixtureImage = -1;
inline constexpr int kPitImage = 1;
inline constexpr int kArrowTrapImage = 2;
inline constexpr int kBearTrapImage = 3;
inline constexpr int kMagicTrapImage = 4;
inline constexpr int kFountainImage = 91;
inline constexpr int kAltarImage = 92;
inline constexpr int kChuteImage = 99;

struct Special {
  SpecialId id = 0;
  Pos at;
  SpecialType type = SpecialType::Container;
  int special = 0;  // The image code.
  std::string name;
  std::string description;
  Block block = Block::Free;
  bool hidden = false;
  int difficulty = 0;
  int triggers = 0;
  int min_damage = 0;
  int max_damage = 0;
  bool can_detect = false;
  TrapType trap_type = TrapType::None;
  bool opened = false;
  std::string monster_id;  // Of a corpse.
};

// The path of the image for a code; "blank" and "" draw nothing.
std::string getChestFile(int code);
std::string getTrapFile(int code);

// Adds a row to the current area and returns its id. The columns that no rule reads (`lock`,
// `trapped`, `unhidden`) follow from the type.
SpecialId setDungeonSpecial(const Special& special);
// Writes back what play changes: image, description, block, hidden, triggers and opened.
void updateSpecial(const Special& special);
// A container's contents stay behind.
void deleteSpecial(SpecialId id);
// Deletes the player's own trap, on whatever level, and returns the cells it lay on.
std::vector<Pos> deletePlayerTraps();
// Deletes the specials of every dungeon level, once their containers have been emptied.
void deleteDungeonSpecials();

std::optional<Special> findSpecial(SpecialId id);
// These three read the current area, in the order the rows were added. No type means both types.
std::vector<Special> areaSpecials();
std::vector<Special> specialsAt(Pos at, std::optional<SpecialType> type = std::nullopt);
bool SpecialExists(Pos at, std::optional<SpecialType> type = std::nullopt);
// The container on the cell that must be opened before anyone can step there.
std::optional<Special> blockingContainerAt(Pos at);

}  // namespace hollowmere
