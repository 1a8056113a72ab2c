/*
 * Answers what the fight asks about a combatant and writes its health, stamina and cell. Lookups
 * of a kind try the level cache first and then the placed mob's row. The setters write that row
 * and also the cached record when there is one, so the two agree. inCombatCheck uses both halves:
 * it tests whether somebody may join, starts a combat if need be, and then fills the newcomer up.
 */
#include "combat/fight/combatants.h"

#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "explore/position.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"
#include "world/placed_mobs.h"

namespace hollowmere {

const MonsterInfo& monsterOf(CombatantId id) {
  if (const CombatRecord* cached = findCombatant(id)) return monsterInfo(cached->monster_id);
  const std::optional<PlacedMob> placed = findPlacedMob(id);
  return monsterInfo(placed ? placed->monster_id : "");
}

const std::string& getMonsterID(CombatantId id) {
  return monsterOf(id).monster_id;
}

std::string getMobName(CombatantId id) {
  return id == kPlayer ? "yourself" : monsterOf(id).name;
}

bool mobHasEffect(CombatantId id, std::string_view name) {
  return monsterOf(id).mob_effect.has(name);
}

const Effect& getMobEffect(CombatantId id, std::string_view name) {
  return monsterOf(id).mob_effect[name];
}

int getLevel(CombatantId id) {
  return id == kPlayer ? getStat("level") : getMobLevel(id);
}

int distanceBetween(CombatantId one, CombatantId other) {
  return getDistance(combatant(one).pos, combatant(other).pos);
}

int getDistanceToMob(CombatantId id) {
  return getDistance(combatant(id).pos);
}

void setMobHealth(CombatantId id, int chp) {
  setPlacedMobHealth(id, chp);
  if (CombatRecord* cached = findCombatant(id)) cached->chp = chp;
}

void setMobStamina(CombatantId id, int stamina) {
  setPlacedMobStamina(id, stamina);
  if (CombatRecord* cached = findCombatant(id)) cached->c_stamina = stamina;
}

void setMobPosition(CombatantId id, Pos cell) {
  movePlacedMob(id, game.current_area, cell);
  if (CombatRecord* cached = findCombatant(id)) cached->pos = cell;
}

// The 100.0 keeps the division in floating point, so 1 of 3 reaches the rounding as 33.3 and not
// as 0. A maximum below 1 counts as 1, which rules out a division by zero.
int healthPercent(CombatantId id) {
  const CombatRecord& mob = combatant(id);
  return roundHalfUp(100.0 * mob.chp / std::max(mob.hp, 1));
}

bool isAlive(CombatantId id) {
  return id == kPlayer ? !game.pc_is_dead : combatant(id).chp >= 1;
}

bool isHeldFast(CombatantId id) {
  return hasBuffEffect("DAZE", id) || hasBuffEffect("ROOT", id);
}

bool combatantsAlive() {
  return !game.mob_is_dead && !game.pc_is_dead && !game.pet_is_dead;
}

bool isCelebrating() {
  return getStat("winning") == 1;
}

// Gives false for a combatant that already fights, so a second call cannot heal it again.
bool inCombatCheck(CombatantId id) {
  if (!isVisiting() || isCelebrating() || !isAlive(id) || isMobInCombat(id)) return false;
  if (game.combat == 0) startCombat();
  // The start of a combat brings the player and the pet with it.
  if (!isMobInCombat(id)) addCombatant(id, game.combat);
  // The player keeps the health and stamina they had; only mobs are filled up.
  if (id != kPlayer) {
    const CombatRecord& mob = combatant(id);
    setMobHealth(id, mob.hp);
    setMobStamina(id, mob.stamina);
    if (!isPet(id)) mob.graphic_id.setAlpha(1);
  }
  return true;
}

}  // namespace hollowmere
