/*
 * Carries an area spell from its payment to its landing. queueGTAoE pays for a ground spell and
 * queues it, castGTAoE starts sound and animation, and after a delay castAOE strikes cell by cell,
 * scars the terrain and hands the turn on. As the landing comes later, callers of castGTAoE must
 * not end the turn themselves.
 */
#include "combat/magic/area_spells.h"

#include "combat/attack/attack.h"
#include "combat/classes/class_points.h"
#include "combat/classes/levelling.h"
#include "combat/fight/clock.h"
#include "combat/fight/roster.h"
#include "combat/fight/vitals.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/magic/spell_animations.h"
#include "combat/skills/skill_list.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "screen/play/figure.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/visit.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

constexpr std::string_view kEarthquake = "earthquake";
constexpr int kPointsForAreas = 15;
constexpr int kBoltTimePerCell = 75;
constexpr int kAreaLandingTime = 350;
constexpr int kEarthquakeLandingTime = 150;

// The player and the pet are struck together, since they count as standing on one cell.
void strikeCell(CombatantId caster, Pos cell, std::string_view skill) {
  const CombatantId victim = getMobXY(cell);
  if (victim == kNobody) return;
  // The player's own point-blank spell ends here for this cell, so a pet sharing the cell is
  // spared as well.
  if (victim == kPlayer && caster == kPlayer && hasEffect("PBAOE", skill)) return;

  // Noted before the strike, which may kill the pet and so change the answer.
  const bool petStandsApart = isPet(victim);
  basicAttack(caster, victim, skill);
  if (victim == kPlayer && hasPet()) basicAttack(caster, petId(), skill);
  // A monster's spell that finds the pet on a cell of its own strikes the player too. The player's
  // spells do not, and neither does a pet's spell that meets the pet itself.
  if (petStandsApart && caster != kPlayer && caster != victim) basicAttack(caster, kPlayer, skill);
}

// A tile's picture depends on the cells above it and to its left.
void replaceCell(Pos cell, std::string_view value) {
  setMapXY(cell, value, /*force=*/true);
  // The cell itself is redrawn, then its neighbours to the right, below and diagonally below.
  for (const Pos offset : {Pos{0, 0}, Pos{1, 0}, Pos{0, 1}, Pos{1, 1}}) redrawSpot(cell + offset);
}

// True when the cell changed.
bool scarTerrain(Pos cell, const Effects& effects) {
  bool changed = false;
  const std::string_view code = mapXY(cell);
  const bool breakable = code == "W" || code == "D" || code == "OD";
  if (breakable && effects.has("DESTROYWALLS") && chance(effects["DESTROYWALLS"].p2)) {
    replaceCell(cell, "F-0-0");
    changed = true;
  }
  // The cell is read afresh, so that floor laid by the branch above can be charred in the same
  // pass.
  if (mapXY(cell) == "F" && effects.has("CHARLAND") && chance(effects["CHARLAND"].p2)) {
    replaceCell(cell, "CHARRED-0-0");
    changed = true;
  }
  return changed;
}

void castAOE(CombatantId caster, Pos centre, std::string_view skill) {
  if (skill == kEarthquake) shakeMap();

  const Effects& effects = skillInfo(skill).effect;
  bool terrainChanged = false;
  for (const Pos cell : cellsAround(centre, areaRadius(skill))) {
    strikeCell(caster, cell, skill);
    // A strike can end the visit to the level. The remaining cells, the saving and the handing on
    // of the turn then no longer apply.
    if (!isVisiting()) return;
    if (scarTerrain(cell, effects)) terrainChanged = true;
  }
  // At once: whoever steps into a breach must not be saved inside the wall.
  if (terrainChanged) SaveDungeonLevel();
  nextAttacker();
}

}  // namespace

int areaRadius(std::string_view skill) {
  const Effects& effects = skillInfo(skill).effect;
  for (const std::string_view name : {"AOE", "PBAOE"}) {
    // The word is tested because an effect may be present without a radius. Such an AOE falls
    // through to PBAOE, and if that has none either the radius is 1.
    if (!effects[name].word(2).empty()) return effects[name].p2;
  }
  return 1;
}

void queueGTAoE(CombatantId caster, Pos centre, std::string_view skill) {
  const QueuedSpell queued{.skill = SkillId(skill), .target = kNobody, .ground = centre};
  const SkillInfo& spell = skillInfo(skill);
  // The energy is spent now, while castGTAoE takes none when the spell goes off.
  useStamina(spell.stamina);
  game.modal = true;
  check_skill_new_class(queued.skill);
  spendReadiedItem();
  drawAdventurer(queued.skill);

  // The fight must have begun before the spell is queued, since the queue is part of a combatant's
  // row in the roster.
  if (game.combat == 0) startCombat();
  queueSpell(caster, queued, spell.delay);
}

void castGTAoE(CombatantId caster, Pos centre, std::string_view skill) {
  if (caster == kPlayer) {
    // The end of a combat lets a waiting spell go off after it has unlocked the map.
    game.modal = true;
    if (game.combat == 0) startCombat();
    addCombatSkillValue(skill, kPointsForAreas);
  }
  castSpellSound(skill);

  const SkillInfo& spell = skillInfo(skill);
  SpellAnimation animation{.icon = spell.cast_icon,
                           .from = combatant(caster).pos,
                           .to = centre,
                           .radius = areaRadius(skill)};
  if (!spell.effect.has("PBAOE")) {
    // At a distance of 4 the bolt flies for 300, and the area lands at 300 + 350 = 650. A
    // point-blank spell has no bolt to wait for.
    animation.time = kBoltTimePerCell * getDistance(animation.from, centre);
    castAnimation("bolt", animation);
    animation.delay = animation.time;
  }
  castAnimation(spell.animation, animation);

  // The lambda keeps a SkillId of its own, because the text behind the string_view may be gone
  // when the area lands.
  afterInTurn(skill == kEarthquake ? kEarthquakeLandingTime : animation.delay + kAreaLandingTime,
              [=, id = SkillId(skill)] { castAOE(caster, centre, id); });
  drawAdventurer();
  addOncePerCombat(skill);
}

}  // namespace hollowmere
