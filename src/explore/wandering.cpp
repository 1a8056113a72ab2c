/*
 * Moves monsters about outside combat and rolls for whether they notice the player. getMobMovement
 * gives each monster of the level a chance to step; when at least one did, CheckNearbyMobs lets
 * those close by look for the player, and the shown monsters are refreshed. Wandering steps go
 * through moveMob, which has canMobMove vet the cell, writes the new position into the combat
 * record and then sets off what the step provokes.
 */
#include "explore/wandering.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/gear.h"
#include "combat/fight/lunges.h"
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/magic/summons.h"
#include "explore/events/traps.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "explore/view/map_view.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr int kCounterStrikeDelay = 100;
constexpr int kNoticeRadius = 4;
constexpr int kNoticeRadiusInStealth = 3;

// The empty check comes first so that pickOne has something to choose from; a monster with no open
// diagonal stays where it is.
bool stepOutOfWall(CombatantId id, Pos from) {
  std::vector<Pos> ways;
  for (const Pos diagonal : kDiagonals) {
    if (canMobMove(from + diagonal)) ways.push_back(from + diagonal);
  }
  return !ways.empty() && moveMob(id, pickOne(ways));
}

// Never 0, so a wandering step is always diagonal.
int rollSign() {
  return oneIn(2) ? 1 : -1;
}

// True when the monster took a step. The pet keeps to its master's cell, where it is drawn and
// where every blow at him may find it; only his own steps move it.
bool wander(CombatantId id) {
  const CombatRecord* mob = findCombatant(id);
  if (mob == nullptr || isPet(id) || mobHasEffect(id, "NOMOVE")) return false;
  // Comes before the dice and the speed check, so a monster inside a wall tries to get out every
  // round, even at speed 0.
  if (blockXY(mob->pos) == Block::Solid) return stepOutOfWall(id, mob->pos);
  if (!oneIn(4) || mob->speed <= 0) return false;
  const Pos diagonal{rollSign(), rollSign()};
  return moveMob(id, mob->pos + diagonal);
}

bool canNoticePlayer(const CombatRecord& mob) {
  return mob.alive && !mapFog(mob.pos) && (mob.speed > 0 || getDistance(mob.pos) <= 1) &&
         checkLineOfSight(game.adventurer, mob.pos);
}

// Depends on the order and the numbers of ArmorClass: above Leather, the penalty is 25 times the
// enum value.
int armourHideBonus() {
  const ArmorClass armour = getPCArmorType();
  if (armour == ArmorClass::Cloth) return 10;
  return armour > ArmorClass::Leather ? -25 * static_cast<int>(armour) : 0;
}

// With stealth 4 against level 2, dexterity 15, distance 3, cloth armour and no modifier: 50 + 10
// + 6 + 10 + 10 = 86.
int stealthHideChance(const CombatRecord& mob, int modifier) {
  const int skill = 5 * getAbilityLevel(kPlayer, "stealth") - 5 * mob.level;
  const int dexterity = 3 * (getStat("dex") - 13);
  const int distance = getDistance(mob.pos) > 2 ? 10 : 0;
  return std::clamp(50 + skill + dexterity + modifier + distance + armourHideBonus(), 5, 95);
}

// With dexterity 13, a roll above 56 notices at distance 4 and one above 13 at distance 3.
bool noticesPlainPlayer(int distance) {
  if (distance == 4) return Random(100) > 2 * getStat("dex") + 30;
  if (distance == 3) return Random(100) > getStat("dex");
  return distance > 0;
}

bool noticesPlayer(const CombatRecord& mob, int modifier) {
  const bool feigning = hasBuffEffect("FEIGN");
  // Hiding works only against a monster not yet fighting; one in combat judges by distance alone.
  if ((feigning || hasBuffEffect("STEALTH")) && !isMobInCombat(mob.id)) {
    const int hideChance = feigning ? 100 : stealthHideChance(mob, modifier);
    return hideChance <= Random(100);
  }
  return noticesPlainPlayer(getDistance(mob.pos));
}

}  // namespace

void getMobMovement() {
  // A monster that dies in the player's trap rebuilds the cache, and the index with it.
  const std::vector<CombatantId> mobs = game.lvl_mobs_index;
  bool anyStepped = false;
  for (const CombatantId id : mobs) {
    if (wander(id)) anyStepped = true;
  }
  if (!anyStepped) return;
  CheckNearbyMobs();
  refreshDungeonMobs();
}

bool CheckNearbyMobs(int modifier) {
  const int radius = hasBuffEffect("STEALTH") ? kNoticeRadiusInStealth : kNoticeRadius;
  const Pos reach{radius, radius};
  bool anyJoined = false;
  for (const CombatantId id :
       getMobsInArea(game.adventurer - reach, game.adventurer + reach, /*withPet=*/false)) {
    const CombatRecord& mob = combatant(id);
    if (canNoticePlayer(mob) && noticesPlayer(mob, modifier) && inCombatCheck(id)) anyJoined = true;
  }
  return anyJoined;
}

void makeWayForPlayer() {
  for (const CombatantId id : getMobsInArea(game.adventurer, game.adventurer, /*withPet=*/false)) {
    if (const std::optional<Pos> aside = getAdjacentSpace(game.adventurer)) {
      // Sets the position without moveMob, so making way draws no counter strike here.
      setMobPosition(id, *aside);
    }
  }
}

bool canMobMove(Pos cell) {
  return movableXY(cell) && getMobXY(cell) == kNobody;
}

bool moveMob(CombatantId id, Pos cell) {
  CombatRecord* mob = findCombatant(id);
  if (mob == nullptr || !canMobMove(cell)) return false;
  // Written before the strike and the trap, which act on the monster where it now stands. Either
  // may kill it, so `mob` is not used after them.
  mob->pos = cell;
  if (getDistance(cell) < 2 && !isPet(id) && hasBuffEffect("GUARD")) {
    animatePCMeleeAttack(getButtonFromID(id));
    meleeAttack(kCounterStrikeDelay, kPlayer, id, "guardattack");
  }
  CheckPCTraps(id, cell);
  return true;
}

}  // namespace hollowmere
