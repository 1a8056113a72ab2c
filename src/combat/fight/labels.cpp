/*
 * Draws short texts that rise from a combatant and fade, and the flash when the player is hit.
 * Both kinds of label pass through floatAway, which animates and finally removes them. The counter
 * game.combat_message spaces them out: floatingText raises it, floatingDefense only reads it, and
 * meleeCombat sets it back to 0.
 */
#include "combat/fight/labels.h"

#include <algorithm>
#include <string>

#include "combat/skills/skill_list.h"
#include "explore/view/map_view.h"
#include "platform/timers.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"

namespace hollowmere {
namespace {

// Half a cell above the combatant.
Box labelBounds(CombatantId id) {
  const Point corner = getDrawXY(combatant(id).pos);
  return {corner.x, corner.y - game.grid_lengthy / 2.0, 40, 10};
}

// With a stagger of 400 the label stays hidden for 400 ms and starts to fade at 1400. The end of
// the rise removes it, so a riseTime under 1200 would cut the fade short. `riseTo` is an end
// position, not a distance.
void floatAway(Node label, double stagger, double riseTo, double riseTime) {
  if (stagger > 0) {
    label.setAlpha(0);
    platform::tween(label, {.delay = stagger, .time = 10, .alpha = 1});
  }
  platform::tween(label, {.delay = 1000 + stagger, .time = 200, .alpha = 0});
  platform::tween(label,
                  {.delay = stagger, .time = riseTime + stagger, .y = riseTo, .removeAtEnd = true});
}

}  // namespace

void floatingText(std::string_view text, Colour colour, CombatantId id, double size,
                  int cellsAbove) {
  if (!findCombatant(id)) return;
  Box bounds = labelBounds(id);
  bounds.x += rollBetween(-10, 10);
  bounds.y -= cellsAbove * game.grid_lengthy;
  const Node label =
      getLabel(bounds, size, Align::Center, getColor(colour), text, Font::Typewriter);
  floatAway(label, 200.0 * game.combat_message, -120, 1600);
  ++game.combat_message;
}

void floatingNumber(int amount, Colour colour, CombatantId id) {
  floatingText(std::to_string(amount), colour, id, 18);
}

void floatingDefense(std::string_view text, CombatantId id) {
  if (!findCombatant(id)) return;
  const Node label = getLabel(labelBounds(id), 16, Align::Left, getColor(Colour::OffWhite), text,
                              Font::Typewriter);
  // Timed by the labels already raised: a count of 0 or 1 gives no wait, a count of 3 gives 800
  // ms.
  floatAway(label, 400.0 * std::max(game.combat_message - 1, 0), -80, 1200);
}

void announceSkill(CombatantId mob, std::string_view skill, double size) {
  const SkillInfo& used = skillInfo(skill);
  if (used.stamina != 0) floatingText("*** " + used.name + "***", Colour::Magenta, mob, size);
}

void PCGotHit() {
  const Node flash = platform::newRect(platform::kWholeScreen, {.fill = {255, 0, 0, 128}});
  platform::tween(flash, {.delay = 10, .time = 500, .alpha = 0, .removeAtEnd = true});
}

}  // namespace hollowmere
