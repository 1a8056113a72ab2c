/*
 * Springs the fixtures of a cell on whoever steps there. CheckTraps() passes each live fixture
 * under the player to moveTrap(), which acts by trap type and then usually calls spend() to take
 * off a trigger and show the trap. CheckPCTraps() does the same for a monster, but lets only the
 * player's own traps through to springOnMonster(). Triggers are changed on a copy and stored with
 * updateSpecial(), so a change that is not stored is lost.
 */
#include "explore/events/traps.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/attack/damage.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/labels.h"
#include "combat/fight/vitals.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/summons.h"
#include "combat/magic/teleports.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/events/shrines.h"
#include "explore/view/map_view.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "shell/store/visit.h"
#include "world/fixtures.h"
#include "world/grid.h"
#include "world/specials.h"
#include "world/transition.h"

namespace hollowmere {
namespace {

constexpr int kTrapNoRegenRadius = 4;

// The dungeon power from which the two kinds of spike trap raise ice spikes.
constexpr int kIceSpikesPower = 6;
// Between the two thresholds the kinds differ: at dungeon power 10 a plain spike trap raises ice
// spikes, while one that also brings a monster still raises ordinary ones.
constexpr int kIceSpikesWithMobPower = 16;

bool detects(const Special& trap) {
  if (!trap.can_detect || !hasSkill("detecttraps")) return false;
  // Skill level 5 against difficulty 2 passes 30 - 10 = 20 to chance(). A low level against a hard
  // trap can make the figure negative.
  return chance(6 * getAbilityLevel(kPlayer, "detecttraps") - 5 * trap.difficulty);
}

void hurtPlayer(const Special& trap) {
  // The stored maximum itself is never dealt.
  const int damage = rollBetween(trap.min_damage, trap.max_damage - 1);
  // The cause is recorded before damagePC(), so that it is already in place if this damage kills.
  game.noncombat_damage = trap.name;
  status(trap.description, Colour::Yellow);
  status(fmt::format("You have taken {} damage from a {}", damage, trap.name), Colour::Red);
  damagePC(damage);
  PCGotHit();
  floatingNumber(damage, Colour::Red, kPlayer);
  // A fight in progress leaves the zone as it was.
  if (game.combat == 0) game.noregen_xy = {trap.at, kTrapNoRegenRadius};
}

// Detection spares the player the damage but not the trap its trigger: moveTrap() spends one
// either way.
void springDamageTrap(const Special& trap) {
  if (detects(trap)) {
    status(fmt::format("You detect a {}", trap.name), Colour::Yellow);
  } else {
    hurtPlayer(trap);
  }
}

void raiseSpikesBehindPlayer(int icePower) {
  // Behind is the cell that the last step left. After a charm, a blink onto the spot or a relaunch
  // there is none, and spikes must never rise under the hero or off the map.
  if (game.adv_last == game.adventurer || !onGrid(game.adv_last)) return;
  summonTrapMob(game.dng_power < icePower ? "spikes1" : "icespikes2", game.adv_last,
                /*enter=*/true);
}

void spend(Special trap) {
  trap.hidden = false;
  --trap.triggers;
  updateSpecial(trap);
}

void moveTrap(const Special& trap) {
  switch (trap.trap_type) {
    case TrapType::Damage: springDamageTrap(trap); break;
    case TrapType::Teleport:
      status("You feel dizzy for a moment.");
      castTeleport(kPlayer, /*blink=*/true);
      break;
    case TrapType::Summon: trapSummonMob(); break;
    case TrapType::SummonSpikes: raiseSpikesBehindPlayer(kIceSpikesPower); break;
    case TrapType::SummonSpikesAndMob:
      // Outside combat the spikes always rise. During a fight they need a 7 on the roll, while the
      // monster comes regardless.
      if (game.combat == 0 || Random(10) == 7) raiseSpikesBehindPlayer(kIceSpikesWithMobPower);
      trapSummonMob();
      break;
    case TrapType::Chute:
      status("You fall through a false floor and down a chute.");
      // Spent before the fall, while the trap's own level is still the current one. The return
      // then skips the second spend and the reveal below.
      spend(trap);
      fallThroughFloor();
      return;
    // No trigger is taken here, because the player may still say no; the shrine uses itself up on
    // a yes.
    case TrapType::FountainOrAltar: approachShrine(trap); return;
    default: return;
  }
  spend(trap);
  // The trap's own cell is passed, as a teleport may have moved the player away from it.
  revealDungeonSpecials(trap.at);
}

void springOnMonster(Special trap, CombatantId mob) {
  --trap.triggers;
  updateSpecial(trap);
  // Here the stored maximum can be dealt, unlike in hurtPlayer().
  const int damage = rollBetween(trap.min_damage, trap.max_damage);
  damageWithType(mob, damage, kPhysical, /*withMessage=*/true);

  const SkillId skill = getStatString("pc_trap");
  const Effect& hold = explodeEffect("SET_TRAP", skill);
  // A positive p3 makes the hold grow with the skill level; otherwise p2 is a fixed number of
  // rounds. The hold is set only if the monster survived the damage.
  const int rounds = hold.p3 > 0 ? perLevelValue(hold, getAbilityLevel(kPlayer, skill)) : hold.p2;
  if (rounds > 0 && isAlive(mob)) setBuff(skill, rounds, mob);
}

}  // namespace

void CheckTraps() {
  for (const Special& fixture : specialsAt(game.adventurer, SpecialType::Fixture)) {
    // An earlier fixture may have killed the player or opened the floor.
    if (fixture.triggers > 0 && isVisiting()) moveTrap(fixture);
  }
}

void CheckPCTraps(CombatantId mob, Pos cell) {
  for (const Special& trap : specialsAt(cell, SpecialType::Fixture)) {
    if (trap.trap_type == TrapType::PlayerTrap && trap.triggers > 0) springOnMonster(trap, mob);
  }
}

void fallThroughFloor() {
  // Power 2 gives 0 and is raised to one level, power 7 gives two, and power 12 gives 4 and is cut
  // to three.
  qv2_createNewDungeonLevel(std::clamp(game.dng_power / 3, 1, 3), /*trap=*/true);
}

}  // namespace hollowmere
