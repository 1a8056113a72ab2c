/*
 * Turns a tapped window cell into a spell, a rush or a step. gridTouch() converts the tap to a map
 * cell and lets the active ability decide: a spell goes to aimSpell(), a rush ability to doRush(),
 * and anything else through getButtonFromXY() to moveAdventurer(). A tap that does not suit the
 * active spell or rush is dropped and never becomes a step. The range checks read
 * game.active_ability themselves, so they hold only for the ability that is active at the time.
 */
#include "explore/map_taps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "combat/fight/clock.h"
#include "combat/fight/melee.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/spell_animations.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "explore/turns.h"
#include "explore/view/map_view.h"
#include "explore/wandering.h"
#include "screen/play/toggles.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/status_log.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr int kBuffNoRegenRadius = 4;
constexpr int kRushDistance = 2;
constexpr int kRushStrikeDelay = 100;

// As offsets from the player; the first open landing is taken.
struct RushPath {
  Pos target;
  Pos landings[3];
};

// The targets form the whole ring at kRushDistance, and every landing touches its target, as the
// strike needs a neighbour. With the player on (10,10) and a monster on (12,10), the cells tried
// are (11,10), (11,9) and (12,11). A different rush distance needs a different table.
constexpr RushPath kRushPaths[] = {
    {{-2, -2}, {{-1, -1}, {-2, -1}, {-1, -2}}}, {{-2, -1}, {{-1, -1}, {-1, 0}, {-2, 0}}},
    {{-2, 0}, {{-1, 0}, {-1, -1}, {-2, 1}}},    {{-2, 1}, {{-1, 1}, {-1, 0}, {-2, 0}}},
    {{-2, 2}, {{-1, 1}, {-1, 2}, {-2, 1}}},     {{2, -2}, {{1, -1}, {2, -1}, {1, -2}}},
    {{2, -1}, {{1, -1}, {1, 0}, {2, 0}}},       {{2, 0}, {{1, 0}, {1, -1}, {2, 1}}},
    {{2, 1}, {{1, 1}, {1, 0}, {2, 0}}},         {{2, 2}, {{1, 1}, {2, 1}, {1, 2}}},
    {{-1, -2}, {{-1, -1}, {0, -1}, {0, -2}}},   {{0, -2}, {{0, -1}, {-1, -1}, {1, -2}}},
    {{1, -2}, {{1, -1}, {0, -1}, {0, -2}}},     {{-1, 2}, {{-1, 1}, {0, 1}, {0, 2}}},
    {{0, 2}, {{0, 1}, {-1, 1}, {1, 2}}},        {{1, 2}, {{1, 1}, {0, 1}, {0, 2}}},
};

Pos offsetFromPlayer(int column, int row) {
  // The player's place in the window is the origin: if he stands at column 5, row 5, a tap on
  // column 7, row 4 gives (2,-1).
  return {column - game.grid_adv_x, row - game.grid_adv_y};
}

bool isSpaceEmpty(Pos cell) {
  return canMobMove(cell);
}

std::optional<Pos> rushLanding(Pos target) {
  for (const RushPath& path : kRushPaths) {
    if (game.adventurer + path.target != target) continue;
    for (const Pos landing : path.landings) {
      if (isSpaceEmpty(game.adventurer + landing)) return game.adventurer + landing;
    }
  }
  return std::nullopt;
}

void doRush(Pos cell, CombatantId target, const SkillId& ability) {
  const std::optional<Pos> landing = rushLanding(cell);
  // With all three landings blocked the rush ends here, before the player has moved.
  if (!landing) {
    status(fmt::format("You cannot use {} on that target.", ability));
    return;
  }
  setAdventurerXY(*landing);
  revealFog();
  castSpellSound(ability);
  revealArea();
  // No tap may come between the landing and the strike, whose end gives the map back.
  game.modal = true;
  // The direction is worked out now, after the move, and so from the landing cell; from the old
  // cell the target was two away and no neighbour. The ability is copied because the reference may
  // be gone when the delay ends.
  afterInTurn(kRushStrikeDelay, [target, direction = getButtonFromID(target), ability] {
    meleeCombat(target, direction, ability);
  });
}

void castOnSelf(const SkillId& spell) {
  game.combat_mob_id = kPlayer;
  // A buff cast outside combat starts a no-regeneration zone here, so the player must walk away
  // before he recovers.
  if (game.combat == 0 && isBuff(spell)) game.noregen_xy = {game.adventurer, kBuffNoRegenRadius};
  magicCombat(kPlayer, kPlayer, spell);
}

void aimSpell(Pos cell, const SkillId& spell) {
  const SkillInfo& info = skillInfo(spell);
  const CombatantId mob = getMobXY(cell);
  if (info.skill_target == SkillTarget::Self) {
    // A spell on oneself needs a tap on one's own cell; elsewhere it does nothing.
    if (cell == game.adventurer) castOnSelf(spell);
  } else if (info.skill_target == SkillTarget::Ground) {
    if (!canAimAtGround(cell)) return;
    // The use is counted only once the aim has been accepted.
    addSkillUse(spell);
    queueGTAoE(kPlayer, cell, spell);
  } else if (mob > kPlayer && canCastAt(mob)) {
    magicCombat(kPlayer, mob, spell);
  }
}

}  // namespace

void gridTouch(int column, int row) {
  // Copied, so that the whole tap is handled with one ability even if the active one changes on
  // the way.
  const SkillId ability = game.active_ability;
  const Pos cell = game.adventurer + offsetFromPlayer(column, row);
  if (isSpell(ability)) {
    aimSpell(cell, ability);
  } else if (hasEffect("RUSH", ability)) {
    const CombatantId mob = getMobXY(cell);
    if (getDistance(cell) == kRushDistance && mob > kPlayer) doRush(cell, mob, ability);
  } else {
    moveAdventurer(getButtonFromXY(column, row));
  }
}

Direction getButtonFromXY(int column, int row) {
  // A straight wedge gains a cell on either side for every two cells of distance, up to a limit.
  const int widest = isViewExpanded() ? 2 : 1;
  // An offset of (1,-4) allows min(4 / 2, 1) = 1 cell across and counts as straight. For (1,-1)
  // the half is 0, so it stays diagonal. (2,-4) is straight only in the expanded view, where the
  // limit is 2.
  const auto inWedge = [widest](int along, int across) {
    return std::abs(across) <= std::min(std::abs(along) / 2, widest);
  };
  Pos offset = offsetFromPlayer(column, row);
  // Both tests can hold only for (0,0), which stays a rest, so their order does not matter.
  if (inWedge(offset.y, offset.x)) {
    offset.x = 0;
  } else if (inWedge(offset.x, offset.y)) {
    offset.y = 0;
  }
  return directionOfStep(stepTowards(offset));
}

bool canCastAt(CombatantId mob) {
  const CombatRecord& target = combatant(mob);
  // Being seen and being in line of sight are separate conditions: a monster in the open may still
  // stand in fog.
  return target.alive && seesMonsterAt(target.pos) &&
         getDistance(target.pos) <= skillInfo(game.active_ability).range &&
         checkLineOfSight(game.adventurer, target.pos);
}

bool isWithinReach(Pos cell) {
  return getDistance(cell) <= skillInfo(game.active_ability).range &&
         checkLineOfSight(game.adventurer, cell);
}

bool canAimAtGround(Pos cell) {
  return isWithinReach(cell) && !mapFog(cell);
}

}  // namespace hollowmere
