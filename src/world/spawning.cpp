/*
 * Turns the spots noted by the walk into monster rows, choosing monsters by dungeon power.
 * getDungeonMobs first rolls a theme, then goes through the spots in order: the leader's spot gets
 * a leader, the others go to getMob, which places a pack, the big boss or a single monster.
 * Ordinary picks end in dng_spawn_mob, which draws from the candidates that fit a Draw. Spots,
 * theme and leader are tied together by position, so the list must not change during the pass.
 */
#include "world/spawning.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fight/combatants.h"
#include "combat/skills/monster_list.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

// clang-format off
constexpr LevelBand kBandByPower[kMaxDungeonPower + 1] = {
    {0, 0},   {1, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},   {4, 6},   {5, 6},   {5, 7},   {6, 7},
    {6, 8},   {7, 8},   {7, 9},   {8, 9},   {8, 10},  {8, 11},  {9, 11},  {9, 12},  {10, 12}, {10, 13},
    {11, 13}, {11, 14}, {12, 14}, {12, 15}, {13, 15}, {13, 16}, {14, 16}, {14, 17}, {14, 18}, {15, 18},
    {15, 19}, {16, 19}, {17, 19}, {18, 19}, {17, 20}, {18, 20}, {19, 20}, {18, 21}, {19, 21}, {18, 22},
    {19, 22}, {20, 22}, {18, 23}, {19, 23}, {20, 23}, {18, 24}, {19, 24}, {20, 24}, {19, 25}, {20, 25},
    {20, 26},
};
// clang-format on

// By dungeon power: the power of a pack's escorts, in tenths of that of its first monster.
constexpr RollBand<int> kEscortTenths[] = {{15, 5}, {25, 6}, {40, 7}, {kMaxDungeonPower, 8}};

// The group of a pack whose first monster could not be placed. No monster belongs to it.
constexpr std::string_view kNoSuchGroup = "0";

// What a random draw asks for. It settles for less when the list has no such monster.
struct Draw {
  int power = 0;
  std::string_view group;  // "" for any.
  bool leader = false;
};

// A run of spots that draw from one group, and the spot of their leader right after them. Spots
// count from 1.
struct Theme {
  std::string_view group;
  int firstSpot = 0;
  int leaderSpot = 0;
};

// The pointers lead into the list that allMonsters gives and are good for as long as it is.
std::vector<const MonsterInfo*> drawableMonsters(const auto& fits) {
  std::vector<const MonsterInfo*> monsters;
  for (const MonsterInfo& monster : allMonsters()) {
    if (fits(monster) && monster.mob_type != "nospawn" && monster.named.empty()) {
      monsters.push_back(&monster);
    }
  }
  return monsters;
}

std::vector<const MonsterInfo*> candidatesFor(const Draw& draw) {
  LevelBand band = getMobRange(draw.power);
  // A leader may be one level above the band, except at the lowest powers.
  if (draw.leader && draw.power > 3) ++band.max;
  const auto inBand = [&](const MonsterInfo& monster) { return band.holds(monster.level); };
  const auto inGroup = [&](const MonsterInfo& monster) {
    return draw.group.empty() || monster.mob_group == draw.group;
  };

  auto candidates = drawableMonsters([&](const MonsterInfo& monster) {
    return inBand(monster) && inGroup(monster) && (!draw.leader || monster.leader > 0);
  });
  if (!candidates.empty()) return candidates;
  // Second try: the lower bound and the wish for a leader are dropped, but the group is kept. A
  // group with monsters of levels 3 and 4 thus still serves a band of 8 to 10. The last try
  // ignores the group and keeps the band, which is where a draw for kNoSuchGroup ends.
  candidates = drawableMonsters(
      [&](const MonsterInfo& monster) { return monster.level <= band.max && inGroup(monster); });
  return candidates.empty() ? drawableMonsters(inBand) : candidates;
}

// Gives 0 when no monster fits.
CombatantId dng_spawn_mob(Pos at, const Draw& draw) {
  const std::vector<const MonsterInfo*> candidates = candidatesFor(draw);
  if (candidates.empty()) return 0;
  const CombatantId id = spawnMob(pickOne(candidates)->monster_id, at);
  // getMobTreasure reads this setting to give the leader its richer corpse. It is set even when
  // the draw had to settle for a monster that is not listed as a leader.
  if (draw.leader) setSetting("leader", id);
  return id;
}

// A free diagonal neighbour that shares neither row nor column with the player.
std::optional<Pos> getSquareNearby(Pos centre) {
  std::vector<Pos> free;
  for (const Pos step : kDiagonals) {
    // Pack members already placed count as taken, because hasPlacedMobAt sees their rows at once.
    const Pos at = centre + step;
    if (at.x != game.adventurer.x && at.y != game.adventurer.y && movableXY(at) &&
        !hasPlacedMobAt(at) && !SpecialExists(at)) {
      free.push_back(at);
    }
  }
  if (free.empty()) return std::nullopt;
  return pickOne(free);
}

int packChance(Pos at) {
  const int power = game.dng_power;
  // In a room, power 8 gives 10 percent and power 40 gives 40, cut to 35 at difficulty 0.
  // Elsewhere power 40 gives 4, and powers below 10 give no packs.
  const int percent = isRoomXY(at) && power > 5 ? std::max(power, 10) : power / 10;
  return getStat("difficulty") < 1 ? std::min(percent, 35) : percent;
}

void spawnPack(Pos at, const Draw& draw) {
  const std::optional<Pos> beside = getSquareNearby(at);
  // Without room for an escort the pack shrinks to a single monster.
  if (!beside) {
    dng_spawn_mob(at, draw);
    return;
  }
  const bool trio = Random(10) > 8;
  const CombatantId first = dng_spawn_mob(at, draw);
  // The division by 10.0 keeps the fraction for the rounding: at power 15 the escorts get five
  // tenths, 7.5, which becomes 8. They share the group of the first monster, whatever group the
  // draw asked for.
  const Draw escort{
      .power = roundHalfUp(draw.power * bandOf(kEscortTenths, game.dng_power) / 10.0),
      .group = first != 0 ? std::string_view(monsterOf(first).mob_group) : kNoSuchGroup};
  dng_spawn_mob(*beside, escort);
  if (!trio) return;
  if (const std::optional<Pos> further = getSquareNearby(*beside)) dng_spawn_mob(*further, escort);
}

void spawnBigBoss(Pos at) {
  setStat("bigbad", spawnMob("bigbad1", at));
}

void getMob(Pos at, const Draw& draw) {
  if (chance(packChance(at))) {
    // The pack is rolled first, so the boss can come up only when that fails. A negative "bigbad"
    // means that none has been placed; spawnBigBoss overwrites it with the id, which rules out a
    // second.
    spawnPack(at, draw);
  } else if (draw.power == kMaxDungeonPower && Random(4) == 3 && getStat("bigbad") < 0) {
    spawnBigBoss(at);
  } else {
    dng_spawn_mob(at, draw);
  }
}

// Counted from 1; 0 when no spot lies in a room.
int getLastMobRoom() {
  const std::vector<Pos>& spots = game.walk.dng_mobs;
  // The distance from the reverse iterator to rend is the index plus one. With five spots of which
  // the third is the last in a room, this gives 3.
  return static_cast<int>(spots.rend() - std::find_if(spots.rbegin(), spots.rend(), isRoomXY));
}

std::vector<std::string_view> themeGroups() {
  const LevelBand band = getMobRange(game.dng_power);
  std::vector<std::string_view> groups;
  for (const MonsterInfo& monster : allMonsters()) {
    const std::string_view group = monster.mob_group;
    // Each group is listed once, so it has the same chance however many monsters belong to it.
    if (band.holds(monster.level) && group != "nospawn" && group != "named" &&
        std::ranges::find(groups, group) == groups.end()) {
      groups.push_back(group);
    }
  }
  return groups;
}

// Most levels have none, which is a theme without spots.
Theme rollTheme() {
  // At power 20 the limit is 9, so rolls of 1 to 8 bring a theme.
  if (Random(100) >= game.dng_power / 5.0 + 5) return {};
  const std::vector<std::string_view> groups = themeGroups();
  if (groups.empty()) return {};
  const std::string_view group = pickOne(groups);
  const int leaderSpot = getLastMobRoom();
  // The themed run is two to four spots long, cut short at the first spot: with the leader at 6 it
  // starts at 4, 3 or 2. When no spot lies in a room the leader's spot is 0, which no spot
  // matches.
  return {group, std::max(leaderSpot - 1 - Random(3), 1), leaderSpot};
}

}  // namespace

LevelBand getMobRange(int power) {
  LevelBand band = power < 0 ? LevelBand{1, 1} : kBandByPower[std::min(power, kMaxDungeonPower)];
  if (getStat("difficulty") > 0) {
    // Any difficulty above 0 shifts the band by the same amount. Power 0 gives 3 to 4, power 5
    // gives 6 to 9, and power 6 turns 4 to 6 into 6 to 10.
    band = power < 6 ? LevelBand{std::max(power + 1, 3), std::min(power + 4, 9)}
                     : LevelBand{band.min + 2, band.max + 4};
  }
  const LevelBand top = kBandByPower[kMaxDungeonPower];
  // Keeps the shifted bands within that of the highest power: 22 to 30 at power 50 is cut to 20 to
  // 26.
  return {std::min(band.min, top.min), std::min(band.max, top.max)};
}

void getDungeonMobs() {
  const Theme theme = rollTheme();
  int spot = 0;
  for (const Pos at : game.walk.dng_mobs) {
    ++spot;
    if (spot == theme.leaderSpot) {
      dng_spawn_mob(at, {.power = game.dng_power, .leader = true});
    } else {
      const bool themed = spot >= theme.firstSpot && spot < theme.leaderSpot;
      getMob(at, {.power = game.dng_power, .group = themed ? theme.group : ""});
    }
  }
  // The spots are used up, so a second call would place nothing.
  game.walk.dng_mobs.clear();
}

}  // namespace hollowmere
