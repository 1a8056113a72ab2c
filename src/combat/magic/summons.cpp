/*
 * Puts hostile monsters or a chest on a free cell near a centre. The summoning functions give
 * summonNear the centre, the manner of arrival and a callback that names the monster; it finds the
 * cell, places the monster and, unless it arrives unaware, brings it into the fight. An announced
 * arrival sets `game.qv2_has_summoned`, which gateOpens reads to hold back later summons.
 * castSummonChest shares only the search for a cell.
 */
#include "combat/magic/summons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/skills/monster_list.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "shell/helpers/sounds.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/status_log.h"
#include "world/chests.h"
#include "world/fixtures.h"
#include "world/grid.h"
#include "world/loot.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

// The numbers are upper bounds and must rise to 100: mummy15 has 10 in 100, mummy13 the next 20
// and mummy11 the other 70.
constexpr RollBand<std::string_view> kMummies[] = {
    {10, "mummy15"}, {30, "mummy13"}, {100, "mummy11"}};
constexpr RollBand<std::string_view> kZombies[] = {
    {10, "ghoul4"}, {50, "zombie3"}, {100, "zombie2"}};

enum class Arrival {
  Unaware,    // It stands there until it notices the player.
  Fighting,   // It joins the combat.
  Announced,  // It joins with a sound, and makes the next gated summon of the combat unlikely.
};

// The monster is chosen only once there is room for it.
void summonNear(Pos centre, Arrival arrival, const std::function<std::string()>& chooseMonster) {
  const std::optional<Pos> cell = getAdjacentSpace(centre);
  if (!cell) return;
  const CombatantId mob = summonTrapMob(chooseMonster(), *cell, /*enter=*/true);
  if (mob == 0 || arrival == Arrival::Unaware) return;

  inCombatCheck(mob);
  if (arrival == Arrival::Announced) {
    // Set only once a monster has really come, so a summon that found no room does not count
    // against the next.
    game.qv2_has_summoned = true;
    playSoundFile("sound/summon.mp3");
  }
}

bool gateOpens() {
  return chance(24) || !game.qv2_has_summoned;
}

// Both levels are included.
std::string monsterOfLevels(int lowest, int highest, std::string_view excludedType = "nospawn") {
  std::vector<std::string_view> band;
  for (const MonsterInfo& monster : allMonsters()) {
    // Only one type is shut out at a time: passing another replaces "nospawn". Named monsters are
    // left out in either case.
    if (monster.mob_type != excludedType && monster.named.empty() && monster.level >= lowest &&
        monster.level <= highest) {
      band.push_back(monster.monster_id);
    }
  }
  // pickOne needs something to pick from, so a band without monsters yields an ant.
  return std::string(band.empty() ? "ant2" : pickOne(band));
}

void fillSummonedChest(SpecialId chest) {
  if (Random(6) == 3) {
    setChestGold(chest, Random(100));
  } else {
    getChestContents(chest, Random(20), /*force=*/true);
  }
}

}  // namespace

std::optional<Pos> getAdjacentSpace(Pos centre) {
  std::vector<Pos> inner;
  std::vector<Pos> outer;
  for (const Pos cell : cellsAround(centre, 2)) {
    // Columns alone decide the preference: a cell one column over and two rows up is inner, one
    // two columns over in the same row is outer.
    if (blockXY(cell) != Block::Free || getMobXY(cell) != kNobody) continue;
    (std::abs(cell.x - centre.x) < 2 ? inner : outer).push_back(cell);
  }
  if (!inner.empty()) return pickOne(inner);
  if (!outer.empty()) return pickOne(outer);
  return std::nullopt;
}

// Only the monster's id is handed on, not the state of the original.
void cloneMob(CombatantId mob) {
  summonNear(combatant(mob).pos, Arrival::Unaware, [mob] { return getMonsterID(mob); });
}

void summonMummy() {
  summonNear(game.adventurer, Arrival::Fighting, [] { return std::string(rollOn(kMummies)); });
}

void summonSkeletonLord() {
  summonNear(game.adventurer, Arrival::Fighting, [] { return "skeleton14"; });
}

void summonGreaterDemon() {
  summonNear(game.adventurer, Arrival::Fighting,
             [] { return fmt::format("demon{}", 16 + Random(4)); });
}

void summonShriekerMob() {
  summonNear(game.adventurer, Arrival::Unaware, [] { return monsterOfLevels(2, 3); });
}

void summonRandomMob() {
  summonNear(game.adventurer, Arrival::Unaware, [] { return monsterOfLevels(3, 20, "NORANDOM"); });
}

void trapSummonMob() {
  // Power 20 gives level 10 and monsters of 8 to 11; from power 48 on it stays at 22 to 25. The
  // gate is not asked here, yet the arrival still counts for later summons.
  const int level = std::min(game.dng_power / 2, 24);
  summonNear(game.adventurer, Arrival::Announced,
             [level] { return monsterOfLevels(level - 2, level + 1); });
}

void summonZombies(CombatantId caster) {
  if (!gateOpens()) return;
  summonNear(combatant(caster).pos, Arrival::Announced,
             [] { return std::string(rollOn(kZombies)); });
}

void summonPortal(int level, CombatantId caster) {
  if (!gateOpens()) return;
  // One time in five it opens beside the player instead of the caster. Level 10 brings monsters of
  // 6 to 8.
  summonNear(combatant(chance(20) ? kPlayer : caster).pos, Arrival::Announced,
             [level] { return monsterOfLevels(level - 4, level - 2); });
}

void summonMobScroll() {
  summonPortal(std::clamp(getPCLevel() - 6 + Random(11), 1, 25), kPlayer);
}

void castSummonChest() {
  if (const std::optional<Pos> cell = getAdjacentSpace(game.adventurer)) {
    fillSummonedChest(getDungeonChest(*cell, {.special = Random(4) * 2 - 1}));
    status("The summon spell was successful.");
  } else {
    status("The summon spell fizzled.");
  }
  // Saved first, or the rebuild would put wandering monsters back where they once stood.
  SaveLevelCache();
  getDngLevelCache();
  revealArea();
}

}  // namespace hollowmere
