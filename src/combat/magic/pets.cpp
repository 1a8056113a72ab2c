#include "combat/magic/pets.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/death.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/monster_list.h"
#include "combat/skills/skill_list.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "screen/play/figure.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/placed_mobs.h"
#include "world/spawning.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

constexpr int kCharmedPower = 75;
constexpr int kSkeletonPower = 25;
constexpr int kZombiePower = 50;
constexpr int kWolfLevel = 12;
constexpr int kSpiritWolfLevel = 8;
constexpr int kSpiritWolfRounds = 10000;

struct Pet {
  int power = 0;  // A percentage: it scales the damage dealt up and the damage taken down.
  std::string icon;
  std::string name;
};

struct Minion {
  std::string_view monster;
  int level;
};

// By the caster's ability level.
constexpr RollBand<Minion> kMinions[] = {
    {10, {"minion7", 7}}, {15, {"minion11", 11}}, {16, {"minion16", 16}}};

void setPetStats(CombatantId id, const Pet& pet) {
  setStat("pet_id", id);
  setStat("pet_power", pet.power);
  setStatString("pet_icon", pet.icon);
  setStatString("pet_name", pet.name);
}

void makePet(std::string_view monster, const Pet& pet) {
  const CombatantId id = spawnMobInPlay(monster, game.adventurer);
  if (id == 0) return;
  setPetStats(id, pet);
  makeWayForPlayer();
  // An earlier pet is a monster now, or its dismissal has rebuilt the level cache without sprites.
  refreshDungeonMobs();
  drawAdventurer();
}

void replacePet(std::string_view monster, const Pet& pet) {
  if (hasPet()) petDeath(petId());
  makePet(monster, pet);
}

std::string iconOf(const MonsterInfo& monster) {
  return monster.file + ".png";
}

int levelledPower(int abilityLevel, int baseLevel) {
  return 100 + 10 * std::max(0, abilityLevel - baseLevel);
}

Pet wolf(int power) {
  return {.power = power, .icon = "petwolf12.png", .name = "wolf"};
}

std::vector<Special> corpsesAt(Pos cell) {
  std::vector<Special> corpses = specialsAt(cell, SpecialType::Container);
  std::erase_if(corpses, [](const Special& chest) { return chest.monster_id.empty(); });
  return corpses;
}

// For the summons that need the skill itself, and peace. The cast has been paid for all the same.
bool maySummon(std::string_view skill, std::string_view refusalInCombat) {
  if (!hasSkill(skill)) return false;
  if (game.combat > 0) status(refusalInCombat);
  return game.combat == 0;
}

bool canBeRaised(const MonsterInfo& monster) {
  return monster.monster_id.empty() || (monster.speed >= 1 && monster.mob_group != "undead");
}

// Every corpse on the caster's cell is raised in turn, so the last one stays.
void raiseDead(CombatantId caster, std::string_view skill, std::string_view kind,
               Pet (*describe)(const MonsterInfo&)) {
  if (!maySummon(skill, "You cannot raise the dead while in combat.")) return;
  const std::vector<Special> corpses = corpsesAt(combatant(caster).pos);
  // Or the player would not know where his energy went.
  if (corpses.empty()) status("There is no corpse here to raise.");
  for (const Special& corpse : corpses) {
    const MonsterInfo& monster = monsterInfo(corpse.monster_id);
    if (!canBeRaised(monster)) {
      status(fmt::format("This {} cannot be raised.", kind));
      continue;
    }
    replacePet(corpse.monster_id, describe(monster));
    deleteSpecial(corpse.id);
    redrawSpot(corpse.at);
  }
}

Pet skeletonOf(const MonsterInfo& monster) {
  return {.power = kSkeletonPower,
          .icon = monster.mob_type == "beast" ? "skeleton_beast.png" : "skeleton2.png",
          .name = "skeletal " + monster.name};
}

Pet zombieOf(const MonsterInfo& monster) {
  return {.power = kZombiePower, .icon = iconOf(monster), .name = "zombie " + monster.name};
}

// The player's blows, his Action Mode and the target panel follow his target, and none of them may
// find his pet there.
void stopTargeting(CombatantId mob) {
  if (game.pc_last_target == mob) game.pc_last_target = 0;
  if (game.combat_mob_id == mob) game.combat_mob_id = 0;
}

// Slim until the target is below half its health, and less its resistance.
int charmChance(CombatantId target) {
  const int health = healthPercent(target);
  const bool finalBoss = target == getStat("bigbad") && game.dng_power >= kMaxDungeonPower;
  return 5 + 2 * std::max(0, 50 - health) - (finalBoss ? 100 : getResistPercent(target, "MIND"));
}

}  // namespace

CombatantId petId() {
  const CombatantId id = getStat("pet_id");
  return id > 0 ? id : kNobody;
}

bool hasPet() {
  return petId() != kNobody;
}

bool isPet(CombatantId id) {
  return hasPet() && id == petId();
}

std::string getPetName() {
  return getStatString("pet_name");
}

void clearPetStats() {
  setPetStats(kNobody, {});
}

void summonMinion(CombatantId caster, std::string_view skill) {
  if (!maySummon(skill, "You cannot summon beings from the netherworld while in combat.")) return;
  const int level = getAbilityLevel(caster, skill);
  const Minion& minion = bandOf(kMinions, level);
  replacePet(minion.monster, {.power = levelledPower(level, minion.level),
                              .icon = iconOf(monsterInfo(minion.monster)),
                              .name = "minion"});
}

void summonWolf(CombatantId caster, std::string_view skill) {
  if (!maySummon(skill, "You cannot summon a wolf while in combat.")) return;
  replacePet("petwolf12", wolf(levelledPower(getAbilityLevel(caster, skill), kWolfLevel)));
}

void summonSpiritWolf(CombatantId caster, std::string_view skill) {
  replacePet("spiritwolf",
             {.power = levelledPower(getAbilityLevel(caster, skill), kSpiritWolfLevel),
              .icon = "spirit_wolf.png",
              .name = "spirit wolf"});
  if (!hasPet()) return;
  setBuff("spiritwolfrot", kSpiritWolfRounds, petId());
  if (game.combat > 0) addCombatant(petId(), game.combat);
}

void raiseSkeleton(CombatantId caster, std::string_view skill) {
  raiseDead(caster, skill, "skeleton", skeletonOf);
}

void raiseZombie(CombatantId caster, std::string_view skill) {
  raiseDead(caster, skill, "zombie", zombieOf);
}

void summonWolf_b() {
  makePet("petwolf12", wolf(std::clamp(getPCLevel() * 10, 25, 100)));
}

void castCharm(CombatantId caster, CombatantId target, std::string_view skill) {
  if (!hasSkill(skill)) return;
  if (target == kPlayer) {
    status(fmt::format("The {}'s {} fizzled.", getMobName(caster), getSkillName(skill)));
    return;
  }
  if (!chance(charmChance(target))) {
    status("Your charm spell failed.");
    return;
  }

  const bool hadPet = hasPet();
  const MonsterInfo& monster = monsterOf(target);
  setPetStats(target,
              {.power = kCharmedPower, .icon = iconOf(monster), .name = "charmed " + monster.name});
  stopTargeting(target);
  // A spell that it began as a foe, a call to its kin among them, goes with the old enmity.
  setQueuedSpell(target, {});
  combatant(target).graphic_id.setAlpha(0);
  setAdventurerXY(game.adventurer);  // Which brings the new pet to the player's side.
  if (hadPet) {
    makeWayForPlayer();
    refreshDungeonMobs();
  }
  drawAdventurer();
  status("Your charm spell succeeded!");
}

}  // namespace hollowmere
