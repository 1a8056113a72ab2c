// Empty bodies of functions that are called before they are built. This file only shrinks.

// shell
// end of shell

// world
// end of world

// combat
// end of combat

// magic
#include "combat/classes/class_list.h"
#include "combat/classes/class_points.h"
#include "combat/classes/experience.h"
#include "combat/classes/held_classes.h"
#include "combat/classes/levelling.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/magic/restoration.h"
#include "combat/magic/spell_animations.h"
#include "combat/magic/summons.h"
#include "combat/magic/teleports.h"
namespace hollowmere {
std::span<const ClassInfo> allClasses() {
  return {};
}
const ClassInfo& classInfo(std::string_view) {
  static const ClassInfo none;
  return none;
}
std::vector<std::string> getBaseClasses(std::string_view) {
  return {};
}
std::span<const ClassSkill> classSkills(std::string_view) {
  return {};
}
std::span<const std::string> classesTeaching(std::string_view) {
  return {};
}
std::vector<SkillId> offeredSkills(std::string_view) {
  return {};
}
std::string getSkillClass(std::string_view) {
  return {};
}
std::string getAbilityClass(std::string_view) {
  return {};
}
bool isPCSkill(std::string_view) {
  return {};
}
void resetClassPoints() {}
void addCombatSkillValue(std::string_view, int) {}
void addBuffDotValues() {}
void addXPtoClasses(std::int64_t) {}
std::int64_t xpNeededForLevel(int) {
  return {};
}
std::int64_t xpNeededForNewLevel() {
  return {};
}
std::int64_t xpNeededForClassLevel(int) {
  return {};
}
int getXPforMob(CombatantId) {
  return {};
}
void gainXP(std::int64_t) {}
void loseXP(std::int64_t) {}
void createClassTable() {}
std::vector<HeldClass> heldClasses() {
  return {};
}
std::optional<HeldClass> heldClass(std::string_view) {
  return {};
}
int getPCLevel() {
  return {};
}
int getClassLevel(std::string_view) {
  return {};
}
std::int64_t getClassXP(std::string_view) {
  return {};
}
int getSkillClassLevel(std::string_view) {
  return {};
}
int getBaseClassLevel(std::string_view) {
  return {};
}
int getAbilityLevel(CombatantId, std::string_view) {
  return {};
}
bool canbeClass(std::string_view) {
  return {};
}
void addHeldClass(std::string_view) {}
void raiseClassLevel(std::string_view) {}
void bankClassXP(std::string_view, std::int64_t) {}
void dropUnusedClasses() {}
void checkForNewClassLevels() {}
void checkForNewLevel() {}
void check_skill_new_class(std::string_view) {}
void queueGTAoE(CombatantId, Pos, std::string_view) {}
void castGTAoE(CombatantId, Pos, std::string_view) {}
void castBuff(CombatantId, CombatantId, std::string_view) {}
void revealMap(MapReveal) {}
void createBuffTable() {}
void setBuff(std::string_view, double, CombatantId, int, int) {}
void setBuffbySegment(std::string_view, int, CombatantId, int, int) {}
void setRollingDebuff(std::string_view, CombatantId, int) {}
void setBuffDuration(std::string_view, int, CombatantId) {}
void addBuffValue1(std::string_view, CombatantId, int, int) {}
int removeBuffValue1(std::string_view, CombatantId, int, int) {
  return {};
}
int damageMagicShield(std::string_view, CombatantId, int) {
  return {};
}
void removeBuff(std::string_view, CombatantId) {}
void removeBuffsOf(CombatantId) {}
void clearLevelBuffs() {}
void buffCheck() {}
void ageBuffs(int) {}
void rebaseBuffs(int, CombatantId) {}
std::vector<Buff> allBuffs() {
  return {};
}
std::vector<Buff> buffsOf(CombatantId) {
  return {};
}
bool hasBuff(std::string_view, CombatantId) {
  return {};
}
int getBuffLevel(std::string_view, CombatantId) {
  return {};
}
int getBuffValue1(std::string_view, CombatantId) {
  return {};
}
std::optional<Buff> buffWithEffect(std::string_view, CombatantId) {
  return {};
}
bool hasBuffEffect(std::string_view, CombatantId) {
  return {};
}
SkillId getBuffEffectPower(std::string_view, CombatantId) {
  return {};
}
bool isBuff(std::string_view) {
  return {};
}
bool isDebuff(std::string_view) {
  return {};
}
void magicCombat(CombatantId, CombatantId, std::string_view, bool) {}
void castSpell(CombatantId, CombatantId, std::string_view) {}
void delayedCast(double, CombatantId, CombatantId, std::string_view) {}
bool spendReadiedItem() {
  return {};
}
CombatantId petId() {
  return {};
}
bool hasPet() {
  return {};
}
bool isPet(CombatantId) {
  return {};
}
std::string getPetName() {
  return {};
}
void clearPetStats() {}
void summonMinion(CombatantId, std::string_view) {}
void summonWolf(CombatantId, std::string_view) {}
void summonSpiritWolf(CombatantId, std::string_view) {}
void raiseSkeleton(CombatantId, std::string_view) {}
void raiseZombie(CombatantId, std::string_view) {}
void summonWolf_b() {}
void castCharm(CombatantId, CombatantId, std::string_view) {}
void castHeal(CombatantId, std::string_view, int) {}
void useHealthPotion() {}
void castRefresh(CombatantId) {}
void castEnergyHeal() {}
void castMeditation() {}
void mobEnergyHeal(CombatantId) {}
void castInfusion(CombatantId) {}
void castBloodPact(CombatantId) {}
void castAnimation(std::string_view, const SpellAnimation&) {}
int castSpellAnimation(CombatantId, CombatantId, std::string_view) {
  return {};
}
void animateSpellEffect(CombatantId, CombatantId, std::string_view) {}
void castSpellSound(std::string_view) {}
std::optional<Pos> getAdjacentSpace(Pos) {
  return {};
}
void cloneMob(CombatantId) {}
void summonMummy() {}
void summonSkeletonLord() {}
void summonGreaterDemon() {}
void summonShriekerMob() {}
void summonRandomMob() {}
void trapSummonMob() {}
void summonZombies(CombatantId) {}
void summonPortal(int, CombatantId) {}
void summonMobScroll() {}
void castSummonChest() {}
void castTeleport(CombatantId, bool) {}
void TeleportToTown() {}
void TeleportToDungeon() {}
void PCWinTeleportToTown() {}
}  // namespace hollowmere
// end of magic

// items
// end of items

// screen
// end of screen
