/*
 * Carries out a buff spell by matching its skill against one ordered table of effect names and
 * handlers. castBuff packs the caster, target, skill, level and length into a Cast and gives it to
 * the first entry whose effect the skill holds. Handlers write or remove rows of the buff store,
 * or pass the work on to healing, summons, teleports and the map. A skill that matches no entry
 * just gets a row. The same table tells beforehand whether a skill would call up a foe or move its
 * target, so those answers follow what a cast would really do.
 */
#include "combat/magic/buff_effects.h"

#include <algorithm>
#include <iterator>

#include "combat/classes/held_classes.h"
#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "combat/magic/ancient_book.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/magic/restoration.h"
#include "combat/magic/summons.h"
#include "combat/magic/teleports.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "items/bag.h"
#include "screen/endings/achievements.h"
#include "screen/play/figure.h"
#include "shell/helpers/numbers.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "shell/store/visit.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

constexpr int kMappingRadius = 10;
// Stored in the row's value1 as the charges it starts with.
constexpr int kShadowEvasions = 2;
// Both feign lengths replace the one worked out from the skill, so neither level nor stats change
// them.
constexpr int kFeignRounds = 10;
constexpr int kFailedFeignRounds = 2;
constexpr int kLichTransformationTime = 200;
// What a stealthed caster adds to the chance of staying hidden; magic and songs add more.
constexpr int kHidingBonus = 50;
constexpr int kSubtleHidingBonus = 100;

// What each handler receives, needed or not, so that all of them fit one function pointer type.
// The skill is only a view of the caller's text, so work that is put off until later must not hold
// on to it.
struct Cast {
  CombatantId caster;
  CombatantId target;
  std::string_view skill;
  int level;  // The caster's ability level.
  // May be a fraction; it is rounded only when setBuff turns it into ticks.
  double rounds;
};

// For the player each point of the stat adds a tenth of the base length: 6 rounds with a stat of 5
// become 6 + 6 * 5 / 10 = 9. The sum is done in doubles, so no part of a round is lost. Other
// casters get the base length.
double buffRounds(CombatantId caster, const SkillInfo& spell, int level) {
  const double rounds = perLevelValue(spell.effect["BUFF"], level);
  // These two skill types are also the names of the stats that lengthen them.
  const bool lengthened = spell.skill_type == "magic" || spell.skill_type == "prayer";
  if (caster != kPlayer || !lengthened) return rounds;
  return rounds + rounds * getStat(spell.skill_type) / 10;
}

// The row belongs to the target, whoever cast the spell, and replaces any row of the same skill
// that the target has.
void writeRow(const Cast& cast, int value1 = 0, int value2 = 0) {
  setBuff(cast.skill, cast.rounds, cast.target, value1, value2);
}

// The points grow with the caster's level and are kept in value1, from which damageMagicShield
// takes them.
void castShield(const Cast& cast) {
  writeRow(cast, perLevelValue(explodeEffect("SHIELD", cast.skill), cast.level));
}

// No row is written, so nothing in the buff store will undo the change when time passes. The same
// holds for the loss below.
void p_gainAbility(const Cast& /*cast*/) {
  raiseAbility(pickOne(kAttributes).key, 1);
}

void p_loseAbility(const Cast& /*cast*/) {
  raiseAbility(pickOne(kAttributes).key, -1);
}

void castShadow(const Cast& cast) {
  writeRow(cast, kShadowEvasions);
}

// The number of images goes into value1. The level is passed less one, so that the extra images
// are counted from the first level.
void castMirrorImage(const Cast& cast) {
  const Effect& images = explodeEffect("MIRROR_IMAGE", cast.skill);
  writeRow(cast, images.p2 + levelSteps(cast.level - 1, images.p3));
}

// Moves each defense's ready time to the present tick, which ends a wait that is still running. No
// row is needed, as nothing has to last.
void refreshDefense(const Cast& cast) {
  for (const Defense defense : kDefenses) setDefenseReadyAt(game.combat, defense, cast.target);
}

// The target waits until the counter is spent or has run out.
void castCounter(const Cast& cast) {
  if (game.combat == 0) {
    status("You cannot use this skill outside of combat.");
    return;
  }
  writeRow(cast);
  // Uses the same rounding as setBuff and adds one tick, so the wait outlasts the row. If the
  // rounds come to 20 ticks, the counter is in force up to tick 20 from now and the target acts at
  // tick 21.
  setNextAttack(roundHalfUp(cast.rounds * kTicksPerRound) + 1, cast.target);
}

// Works as a switch: casting the skill again while it is in force takes its row away instead of
// renewing it.
void switchStealth(const Cast& cast) {
  if (hasBuffEffect("STEALTH", cast.target)) {
    removeBuff(cast.skill, cast.target);
    return;
  }
  writeRow(cast);
  drawAdventurer();
}

// One song and one stance are active at a time. The one that is displaced is parked: it keeps
// working until it runs out, but is no longer renewed.
void switchSongOrStance(const Cast& cast, std::string_view effect) {
  if (hasBuff(cast.skill, cast.target)) {
    removeBuff(cast.skill, cast.target);
    return;
  }
  // A value2 above 0 marks the active one, and rewriting the row without it parks it. The stored
  // duration is an end tick and setBuffbySegment adds the current tick again, so that tick is
  // taken off first: at tick 100, an end of 130 is passed as 30 and stored as 130. buffsOf returns
  // a copy of the rows, so replacing them does not disturb the loop.
  for (const Buff& buff : buffsOf(cast.target)) {
    if (buff.value2 > 0 && hasEffect(effect, buff.skill)) {
      setBuffbySegment(buff.skill, buff.duration - game.combat, cast.target);
    }
  }
  // Written last, as the loop above would otherwise park the new row too.
  writeRow(cast, 0, 1);
}

void playSong(const Cast& cast) {
  switchSongOrStance(cast, "SONG");
}

void qv2_setStance(const Cast& cast) {
  switchSongOrStance(cast, "STANCE");
}

void castFeign(const Cast& cast) {
  // With a pet the chance is 0, whatever the skill offers.
  if (chance(hasPet() ? 0 : explodeEffect("FEIGN", cast.skill).p2)) {
    setBuff(cast.skill, kFeignRounds, cast.target);
    endCombat();
    drawAdventurer();
    status("You successfully feign death.");
  } else {
    // Failure still leaves a row, though a shorter one, while the fight goes on and the player
    // loses a turn.
    setBuff(cast.skill, kFailedFeignRounds, cast.target);
    drawAdventurer();
    skip_pc_turn(/*surefooted=*/false);
  }
}

// Removing `becomelich` at the end keeps the change from being made twice through that skill,
// because the check on the first line then fails.
void castBecomeLich(const Cast& cast) {
  if (!hasSkill(cast.skill)) return;
  setStat("Lich", 1);
  addSkill("coldaura");
  addSkill("darkpower");
  removeSkill("becomelich");
  unlockAchievement("a_lich");
  // The redraw comes later, when the Cast no longer exists, so the callback captures nothing.
  afterDuringVisit(kLichTransformationTime, [] { drawAdventurer(); });
}

void castSetTrap(const Cast& cast) {
  if (game.combat > 0) {
    status("You cannot set a trap during combat.");
    return;
  }
  // The player has one trap at a time. The old one is deleted first, and its cell is redrawn so
  // that its image does not stay behind.
  for (const Pos cell : deletePlayerTraps()) redrawSpot(cell);

  // Level 5 gives a damage of 1 + 5 / 2 = 3 up to 6 + 5 = 11; the half is cut to a whole number.
  const int level = getAbilityLevel(kPlayer, cast.skill);
  setDungeonSpecial({
      .at = game.adventurer,
      .type = SpecialType::Fixture,
      .special = kBearTrapImage,
      .name = "Bear Trap",
      .description = "You are caught in a bear trap.",
      .difficulty = level,
      .triggers = 1,
      .min_damage = 1 + level / 2,
      .max_damage = 6 + level,
      .can_detect = true,
      .trap_type = TrapType::PlayerTrap,
  });
  // The special has no field for the skill that laid it, so that is remembered apart.
  setStatString("pc_trap", cast.skill);
  redrawSpot(game.adventurer);
}

// What an effect does beyond its target's own numbers that the side casting it must weigh.
enum class Aftermath {
  None,
  CallsFoe,     // A monster hostile to the player may come onto the level, whoever cast it.
  MovesTarget,  // The one it is cast on ends up elsewhere.
};

// Ties an effect name to its handler. Named functions and lambdas without captures both fit the
// plain pointer, which lets the table be a compile-time constant.
struct BuffEffect {
  std::string_view name;
  void (*apply)(const Cast&);
  Aftermath aftermath = Aftermath::None;
};

// The first of these that a skill holds is the only one carried out.
constexpr BuffEffect kBuffEffects[] = {
    {"SHIELD", castShield},
    {"HEAL", [](const Cast& cast) { castHeal(cast.target, cast.skill, cast.level); }},
    {"HEALPOTION", [](const Cast&) { useHealthPotion(); }},
    {"INFUSION", [](const Cast& cast) { castInfusion(cast.target); }},
    {"ENERGY_POTION", [](const Cast&) { castEnergyHeal(); }},
    {"ANCIENT_BOOK", [](const Cast&) { castAncientBook(); }, Aftermath::CallsFoe},
    {"MOB_ENERGY_HEAL", [](const Cast& cast) { mobEnergyHeal(cast.target); }},
    {"MEDITATION", [](const Cast&) { castMeditation(); }},
    {"GAIN_ABILITY", p_gainAbility},
    {"LOSE_ABILITY", p_loseAbility},
    {"SHADOW", castShadow},
    {"REFRESH_DEFENSE", refreshDefense},
    {"REFRESH", [](const Cast& cast) { castRefresh(cast.target); }},
    {"RAISE_SKELETON", [](const Cast& cast) { raiseSkeleton(cast.caster, cast.skill); }},
    {"RAISE_ZOMBIE", [](const Cast& cast) { raiseZombie(cast.caster, cast.skill); }},
    {"BLOODPACT", [](const Cast& cast) { castBloodPact(cast.target); }},
    {"BECOMELICH", castBecomeLich},
    {"SUMMON_MINION", [](const Cast& cast) { summonMinion(cast.caster, cast.skill); }},
    {"SUMMON_SPIRIT_WOLF", [](const Cast& cast) { summonSpiritWolf(cast.caster, cast.skill); }},
    {"SUMMON_WOLF", [](const Cast& cast) { summonWolf(cast.caster, cast.skill); }},
    {"SUMMON_MUMMY", [](const Cast&) { summonMummy(); }, Aftermath::CallsFoe},
    {"SUMMON_SKELETON_LORD", [](const Cast&) { summonSkeletonLord(); }, Aftermath::CallsFoe},
    {"SUMMON_GREATER_DEMON", [](const Cast&) { summonGreaterDemon(); }, Aftermath::CallsFoe},
    {"SHRIEK", [](const Cast&) { summonShriekerMob(); }, Aftermath::CallsFoe},
    {"SUMMON_PORTAL12", [](const Cast& cast) { summonPortal(12, cast.caster); },
     Aftermath::CallsFoe},
    {"SUMMON_PORTAL18", [](const Cast& cast) { summonPortal(18, cast.caster); },
     Aftermath::CallsFoe},
    {"SUMMON_ZOMBIES", [](const Cast& cast) { summonZombies(cast.caster); }, Aftermath::CallsFoe},
    {"SUMMON_RANDOM_MOB", [](const Cast&) { summonRandomMob(); }, Aftermath::CallsFoe},
    {"SUMMON_TREASURE", [](const Cast&) { castSummonChest(); }},
    {"SUMMON_MONSTER", [](const Cast&) { summonMobScroll(); }, Aftermath::CallsFoe},
    {"TELEPORT", [](const Cast& cast) { castTeleport(cast.target); }, Aftermath::MovesTarget},
    {"BLINK", [](const Cast& cast) { castTeleport(cast.target, /*blink=*/true); },
     Aftermath::MovesTarget},
    {"FEIGN", castFeign},
    {"MAGICMAP", [](const Cast&) { revealMap(MapReveal::Surroundings); }},
    {"DETECTMOBS", [](const Cast&) { revealMap(MapReveal::Monsters); }},
    {"SET_TRAP", castSetTrap},
    {"PORTAL", [](const Cast& cast) { castTeleport(cast.target); }, Aftermath::MovesTarget},
    {"COUNTER", castCounter},
    {"MIRROR_IMAGE", castMirrorImage},
    {"STEALTH", switchStealth},
    {"SONG", playSong},
    {"STANCE", qv2_setStance},
    {"COMBO", [](const Cast& cast) { writeRow(cast, 1); }},
    {"IDENTIFY", [](const Cast&) { identifyBag(); }},
};

// Searches from the top, so the order of the table is a rule of the game: a skill that holds both
// SHIELD and HEAL only shields. Null means that the skill is a plain timed row.
const BuffEffect* carriedOutEffect(std::string_view skill) {
  const auto* found = std::ranges::find_if(
      kBuffEffects, [skill](const BuffEffect& effect) { return hasEffect(effect.name, skill); });
  return found == std::end(kBuffEffects) ? nullptr : found;
}

// A skill without BUFF gives None even when it holds a name from the table, because castSpell
// lands such a skill as an attack and not through castBuff.
Aftermath aftermathOf(std::string_view skill) {
  const BuffEffect* effect = isBuff(skill) ? carriedOutEffect(skill) : nullptr;
  return effect == nullptr ? Aftermath::None : effect->aftermath;
}

// A matched handler is responsible for its own row, and none is added after it. A new entry for an
// effect that should last must therefore call writeRow or setBuff itself.
void applyEffect(const Cast& cast) {
  if (const BuffEffect* effect = carriedOutEffect(cast.skill)) return effect->apply(cast);
  writeRow(cast);
}

}  // namespace

void castBuff(CombatantId caster, CombatantId target, std::string_view skill) {
  const SkillInfo& spell = skillInfo(skill);
  // This is the caster's level, which scales the effect. The level stored in a row is the holder's
  // own, and the two can differ when the target is someone else.
  const int level = getAbilityLevel(caster, skill);
  applyEffect({caster, target, skill, level, buffRounds(caster, spell, level)});

  // Checked after the effect, so a caster who has just gone into stealth is already tested, and
  // one who has just left it is not.
  if (isVisiting() && hasBuffEffect("STEALTH", caster)) {
    const bool subtle = spell.skill_type == "magic" || spell.skill_type == "song";
    CheckNearbyMobs(subtle ? kSubtleHidingBonus : kHidingBonus);
  }
}

// Judges by the one effect that would be carried out: a foe-calling effect that stands behind
// another match in the table does not count.
bool callsUpFoe(std::string_view skill) {
  return aftermathOf(skill) == Aftermath::CallsFoe;
}

bool movesItsTarget(std::string_view skill) {
  return aftermathOf(skill) == Aftermath::MovesTarget;
}

void revealMap(MapReveal kind) {
  const bool everything = kind == MapReveal::Surroundings;
  for (const Pos cell : cellsAround(game.adventurer, kMappingRadius)) {
    // Near an edge the radius reaches past the grid, and those cells are skipped. When monsters
    // are sought, just the cells they stand on are marked, not the ground around them.
    if (onGrid(cell) && (everything || hasPlacedMobAt(cell))) markSeen(cell);
  }
  revealArea();
  status(everything ? "You cast Magic Mapping." : "You cast Detect Monsters.");
}

}  // namespace hollowmere
