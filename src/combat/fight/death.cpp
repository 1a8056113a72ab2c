/*
 * Settles a death once health has run out. mobDeath sends the pet, the final boss and other
 * monsters down separate paths, and PCDeath handles the player. Rewards and corpse are worked out
 * while the dead mob's record can still be read; only then is it taken off the level. The flags
 * mob_is_dead and pet_is_dead tell a strike in progress, through combatantsAlive, that somebody
 * fell.
 */
#include "combat/fight/death.h"

#include <algorithm>

#include "combat/classes/experience.h"
#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "explore/view/map_view.h"
#include "screen/endings/achievements.h"
#include "screen/endings/endings.h"
#include "screen/endings/scores.h"
#include "screen/play/figure.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/chests.h"
#include "world/loot.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

void encounterMob(std::string_view monsterId) {
  if (hasEncounteredMob(monsterId)) return;
  db().exec("INSERT INTO qv2_mob_encounters (monster_id) VALUES (?)", monsterId);
}

// Returns the experience.
int rewardKill(CombatantId mob) {
  const std::int64_t level = std::max(getMobLevel(mob), 1);
  const int xp = getXPforMob(mob);
  // Experience above 100 counts extra. With 120 experience at level 4 the sum is 120 * 4 / 4 + 20
  // * 4 / 2 = 160, and a difficulty of 1 doubles it to 320. The 64-bit level makes the products
  // 64-bit too.
  const std::int64_t score = xp * level / 4 + std::max(xp - 100, 0) * level / 2;
  addtoScore(score * (getStat("difficulty") + 1));
  return xp;
}

// The group outranks the type: a beast of the group "spikes" leaves the spikes image.
int corpseImage(const MonsterInfo& monster) {
  if (monster.mob_group == "ice spikes") return kIceSpikesCorpseImage;
  if (monster.mob_group == "spikes") return kSpikesCorpseImage;
  return monster.mob_type == "beast" ? kBeastCorpseImage : kCorpseImage;
}

void leaveCorpse(CombatantId mob, bool withLoot) {
  const MonsterInfo& monster = monsterOf(mob);
  if (monster.mob_effect.has("NOCORPSE")) return;
  const SpecialId corpse = getDungeonChest(combatant(mob).pos, {.special = corpseImage(monster),
                                                                .name = "Corpse",
                                                                .block = Block::Free,
                                                                .fill = false,
                                                                .monster_id = monster.monster_id});
  if (!withLoot) return;
  getMobTreasure(mob, corpse);
  doKillAchievements(getStat("kills"));
}

void removeFromLevel(CombatantId mob) {
  removeCombatant(mob);
  removeBuffsOf(mob);
  deletePlacedMob(mob);
  SaveLevelCache();
  getDngLevelMobs();
}

void monsterDeath(CombatantId mob) {
  // Copied now, because the specials are revealed after the mob's record is gone.
  const Pos cell = combatant(mob).pos;
  const int xp = rewardKill(mob);
  leaveCorpse(mob, xp > 0);
  removeFromLevel(mob);
  refreshDungeonMobs();
  revealDungeonSpecials(cell);
}

void finalBossDeath(CombatantId boss) {
  // From here on isCelebrating holds, and inCombatCheck lets nobody join a fight.
  setStat("winning", 1);
  rewardKill(boss);
  removeAllCombatants();
  PCWin(getMobName(boss));
}

// The monster that the player last attacked takes the blame, whoever struck the blow. When that one
// is dead, or there is neither such a monster nor a trap to name, another in the fight does.
std::string nameOfKiller() {
  if (game.combat_mob_id > 0 && isAlive(game.combat_mob_id)) return getMobName(game.combat_mob_id);
  if (game.combat_mob_id == 0 && !game.noncombat_damage.empty()) return "";
  const std::vector<CombatantId> monsters = monstersInCombat();
  return monsters.empty() ? "" : getMobName(monsters.front());
}

}  // namespace

void mobDeath(CombatantId mob) {
  if (game.pc_last_target == mob) game.pc_last_target = 0;
  // The pet's path returns before the kill count, the bestiary and the score. Its name is read
  // before petDeath clears the pet's stats.
  if (isPet(mob)) {
    status("The " + getPetName() + " has died.");
    petDeath(mob);
    refreshDungeonMobs();
    drawAdventurer();
    return;
  }
  game.mob_is_dead = true;
  encounterMob(getMonsterID(mob));
  // Raised before the corpse is left, so the kill achievements are checked against a count that
  // includes this kill.
  raiseStat("kills");
  if (mob == getStat("bigbad")) {
    finalBossDeath(mob);
  } else {
    monsterDeath(mob);
  }
}

void petDeath(CombatantId pet) {
  clearPetStats();
  game.pet_is_dead = true;
  removeFromLevel(pet);
}

void PCDeath() {
  // A monster that the player has only identified takes no blame.
  if (game.combat == 0) game.combat_mob_id = 0;
  // The test above needs the old tick, so it must not be reset any earlier.
  setCombat(0);
  const std::string killer = nameOfKiller();
  game.killed_by = killer.empty() ? "" : "a " + killer;
  pcRIP();
}

bool hasEncounteredMob(std::string_view monsterId) {
  return getSQLCount("qv2_mob_encounters", "monster_id = ?", monsterId) > 0;
}

}  // namespace hollowmere
