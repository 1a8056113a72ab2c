/*
 * Frames what the active ability can reach, split by its target kind: the player, ground cells or
 * monsters. getSpellHighlight resets the chosen monster, then frameMonsters stores each one it
 * frames, so game.possible_spell_target ends as the last. Monster frames share a layer with those
 * of pcHighlight, while the player's spell frame and the ground frames go to DungeonAbilities.
 */
#include "screen/abilities/targeting.h"

#include "combat/fight/combatants.h"
#include "combat/magic/area_spells.h"
#include "combat/skills/skill_list.h"
#include "explore/map_taps.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

void frameCell(Node layer, Pos cell, Colour colour) {
  const Point at = getDrawXY(cell);
  drawFrame(layer, {at.x - 1, at.y - 1, game.grid_lengthx, game.grid_lengthy}, getColor(colour), 2);
}

void pcSpellHighlight(Pos cell) {
  frameCell(game.DungeonAbilities, cell, Colour::Yellow);
}

void mobHighlight(Pos cell) {
  frameCell(game.DungeonPCHighlight, cell, Colour::Yellow);
}

// The rectangle starts one unit further in than frameCell's and is one shorter each way, so
// neighbouring ground frames keep a unit between them instead of sharing an edge.
void mobHighlight_aoe(Pos cell) {
  const Point at = getDrawXY(cell);
  drawFrame(game.DungeonAbilities, {at.x, at.y, game.grid_lengthx - 1, game.grid_lengthy - 1},
            getColor(Colour::Yellow), 1);
}

void mobTarget() {
  if (game.pc_last_target > 0) {
    frameCell(game.DungeonPCHighlight, combatant(game.pc_last_target).pos, Colour::Orange);
  }
}

// Cells within the area's radius are left out, so that the frames never offer to place it on top
// of the player, though a tap there casts it all the same.
void frameGround(const SkillInfo& skill) {
  const int radius = areaRadius(skill.id);
  for (const Pos cell : cellsAround(game.adventurer, skill.range)) {
    if (getDistance(cell) > radius && isWithinReach(cell)) mobHighlight_aoe(cell);
  }
}

void frameMonsters(const SkillInfo& skill) {
  // The search area is a square: range 2 around (10, 10) runs from (8, 8) to (12, 12).
  const Pos reach{skill.range, skill.range};
  for (const CombatantId mob :
       getMobsInArea(game.adventurer - reach, game.adventurer + reach, /*withPet=*/false)) {
    if (skill.effect.has("RUSH") && getDistanceToMob(mob) <= 1) continue;
    if (skill.range > 1 && !canCastAt(mob)) continue;
    mobHighlight(combatant(mob).pos);
    game.possible_spell_target = mob;
  }
}

}  // namespace

void getSpellHighlight() {
  // Reset before any early return, or an ability with no monster in reach would keep the previous
  // one.
  game.possible_spell_target = 0;
  refreshDungeonMobs();
  const SkillInfo& skill = skillInfo(game.active_ability);
  if (skill.skill_target == SkillTarget::Self) {
    pcSpellHighlight(game.adventurer);
  } else if (skill.range <= 0) {
    return;
  } else if (skill.skill_target == SkillTarget::Ground) {
    frameGround(skill);
  } else {
    frameMonsters(skill);
  }
}

void pcHighlight() {
  if (!game.qv2_action) return;
  frameCell(game.DungeonPCHighlight, game.adventurer, Colour::Blue);
  mobTarget();
}

}  // namespace hollowmere
