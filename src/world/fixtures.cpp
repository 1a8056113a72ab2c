/*
 * Rolls what stands on a trap or special square of a level and places it. The dungeon's power
 * picks one of three trap tables, and the kind rolled becomes a hidden fixture or, for some kinds
 * in a corridor, a monster. A room trap may turn out to be a mimic instead. Special squares become
 * fountains or altars, and a few altars are really chests.
 */
#include "world/fixtures.h"

#include <string>

#include "explore/view/map_view.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "world/chests.h"
#include "world/loot.h"
#include "world/placed_mobs.h"
#include "world/spawning.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

// Whatever a kind does not state is the pit's.
struct TrapKind {
  std::string_view name = "Pit";
  int image = kPitImage;
  TrapType type = TrapType::Damage;
  std::string_view description = "You have fallen into a pit.";
  // The base damage, to which getDungeonTrap adds a share of the dungeon's power.
  int minDamage = 1;
  int maxDamage = 6;
  std::string_view monster;  // Stands in the trap's place in a corridor.

  // The same trap with other damage. The monster is not carried over, so a kind that has one would
  // lose it.
  constexpr TrapKind dealing(int least, int most) const {
    return {name, image, type, description, least, most};
  }
};

constexpr TrapKind kPit;
constexpr TrapKind kChute{"Chute Trap", kChuteImage, TrapType::Chute};
// In a room this is a plain pit in name, look and damage; only in a corridor does the monster take
// its place. The same holds for kIceSpikes.
constexpr TrapKind kSpikes{.monster = "spikes1"};
constexpr TrapKind kIceSpikes{.monster = "icespikes2"};
constexpr TrapKind kArrow{"Arrow Trap", kArrowTrapImage, TrapType::Damage,
                          "You are hit with an arrow."};
constexpr TrapKind kSpear{"Spear Trap", kArrowTrapImage, TrapType::Damage,
                          "You are hit with a spear."};
constexpr TrapKind kBear{"Bear Trap", kBearTrapImage, TrapType::Damage,
                         "You are caught in a bear trap."};
constexpr TrapKind kTeleport{"Teleport Trap", kMagicTrapImage, TrapType::Teleport};
constexpr TrapKind kSummon{"Summon Trap", kMagicTrapImage, TrapType::Summon};
constexpr TrapKind kSummonSpikes{"Summon Spikes", kMagicTrapImage, TrapType::SummonSpikes};
constexpr TrapKind kSummonBoth{"Summon Spikes/Mob", kMagicTrapImage, TrapType::SummonSpikesAndMob};

// The numbers add up to 100, so a kind's share is its number less the one before: 2 for the chute,
// 19 - 2 = 17 for spikes, 59 - 19 = 40 for arrows and 41 for the pit. A new row has to keep them
// rising and end at 100.
constexpr RollBand<TrapKind> kShallowTraps[] = {
    {2, kChute},
    {19, kSpikes},
    {59, kArrow},
    {100, kPit},
};
constexpr RollBand<TrapKind> kMiddleTraps[] = {
    {3, kChute},
    {14, kSpikes},
    {19, kIceSpikes},
    {29, kArrow},
    {40, kSpear.dealing(4, 10)},
    {50, kBear.dealing(1, 12)},
    {55, kTeleport},
    {58, kSummon},
    {65, kSummonSpikes},
    {100, kPit},
};
// Against the middle table, spikes fall from 11 to 5 and ice spikes rise from 5 to 10, while
// kSummonBoth takes its 3 from the pit, which drops from 35 to 32.
constexpr RollBand<TrapKind> kDeepTraps[] = {
    {4, kChute},
    {9, kSpikes},
    {19, kIceSpikes},
    {29, kArrow},
    {40, kSpear.dealing(6, 14)},
    {50, kBear.dealing(1, 20)},
    {55, kTeleport},
    {58, kSummon},
    {65, kSummonSpikes},
    {68, kSummonBoth},
    {100, kPit},
};

// By monster level.
constexpr RollBand<std::string_view> kMimics[] = {
    {4, "mimic2"}, {7, "coffin5"}, {11, "mimic8"}, {17, "portal12"}, {26, "portal18"},
};

// Shared by the real altar and the chest posing as one, so the name does not give the chest away.
constexpr const char* kAltarName = "Bloodstained Alter";

// Powers up to 2 are shallow, 3 to 7 middle, and 8 or more deep.
const TrapKind& rollTrapKind() {
  if (game.dng_power < 3) return rollOn(kShallowTraps);
  if (game.dng_power < 8) return rollOn(kMiddleTraps);
  return rollOn(kDeepTraps);
}

// Shrines and traps are both of type Fixture; the trap_type is what tells them apart.
void placeShrine(Pos at, int image, const std::string& name) {
  setDungeonSpecial({.at = at,
                     .type = SpecialType::Fixture,
                     .special = image,
                     .name = name,
                     .triggers = 1,
                     .trap_type = TrapType::FountainOrAltar});
}

void getFountain(Pos at) {
  placeShrine(at, kFountainImage, "Magical Fountain");
}

// A roll of 1 falls through to the next, better line. At power 3 the first 1 leads to the second
// test, which holds as well, and another 1 there leads to Random(20).
int rollAltarLootPower() {
  if (game.dng_power < 5 && Random(10) > 1) return Random(8);
  if (game.dng_power < 9 && Random(10) > 1) return Random(12);
  return Random(20);
}

void getAlter(Pos at) {
  if (!chance(2)) {
    placeShrine(at, kAltarImage, kAltarName);
    return;
  }
  // Left unfilled, because the line below adds loot of its own power instead of the level's
  // ordinary loot.
  const SpecialId chest =
      getDungeonChest(at, {.special = kAltarChestImage,
                           .name = kAltarName,
                           .description = "You come across a bloodstained alter.",
                           .fill = false});
  getChestContents(chest, rollAltarLootPower(), /*force=*/true);
}

}  // namespace

void getDungeonTrap(Pos at, bool room) {
  const TrapKind& kind = rollTrapKind();
  // In a corridor the monster replaces the trap altogether, and no fixture is recorded.
  if (!kind.monster.empty() && !room) {
    summonTrapMob(kind.monster, at);
    return;
  }
  // Damage grows by whole steps, as the divisions drop the remainder. At power 7 a pit deals from
  // 1 + 7 / 5 = 2 to 6 + 7 / 2 = 9. Only a teleport trap rolls its number of triggers; the others
  // get one.
  setDungeonSpecial({.at = at,
                     .type = SpecialType::Fixture,
                     .special = kind.image,
                     .name = std::string(kind.name),
                     .description = std::string(kind.description),
                     .hidden = true,
                     .difficulty = game.dng_power,
                     .triggers = kind.type == TrapType::Teleport ? Random(4) : 1,
                     .min_damage = kind.minDamage + game.dng_power / 5,
                     .max_damage = kind.maxDamage + game.dng_power / 2,
                     .can_detect = true,
                     .trap_type = kind.type});
}

void makeRoomTrap(Pos at) {
  const LevelBand band = getMobRange(game.dng_power);
  const int level = rollBetween(band.min, band.max);
  // No mimic below level 2. From there the chance grows with the level rolled: level 9 gives 4 + 9
  // / 3.0 = 7. Dividing by 3.0 keeps the fraction for the levels between.
  if (chance(level < 2 ? 0 : 4 + level / 3.0)) {
    spawnMob(bandOf(kMimics, level), at);
  } else {
    // Passing true keeps the kinds with a monster as hidden pits here.
    getDungeonTrap(at, /*room=*/true);
  }
}

void getSpecialSquare(Pos at) {
  if (chance(75)) {
    getFountain(at);
  } else {
    getAlter(at);
  }
}

CombatantId summonTrapMob(std::string_view monsterId, Pos at, bool enter) {
  const CombatantId id = enter ? spawnMobInPlay(monsterId, at) : spawnMob(monsterId, at);
  // An id of 0 means that nothing was spawned, so there is nothing to redraw. A mob placed outside
  // play needs no refresh here either.
  if (enter && id != 0) refreshDungeonMobs();
  return id;
}

}  // namespace hollowmere
