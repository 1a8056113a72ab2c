/*
 * Fills the description box for game.active_ability, from top to bottom: icon and name, class and
 * damage type, costs, then the effects in words. Each part adds its nodes to the shared
 * game.DungeonDescription layer at fixed positions. Nothing here removes single nodes, so clearing
 * the layer is what takes the box away.
 */
#include "screen/abilities/description_box.h"

#include <fmt/format.h>
#include <string>
#include <string_view>
#include "combat/classes/class_list.h"
#include "combat/classes/held_classes.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/skill_list.h"
#include "screen/abilities/ability_list.h"
#include "screen/abilities/effect_phrases.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

void drawAtRight(double top, std::string_view text) {
  // The label starts at the left edge and is 195 wide, so its text ends 5 short of the panel's
  // right edge.
  game.DungeonDescription.insert(
      getLabel({0, top, 195, 12}, 11, Align::Right, getColor(Colour::Cyan), text));
}

void drawHeader(const SkillInfo& skill) {
  constexpr Box kIconBox{7, 362, 20, 20};
  const Node layer = game.DungeonDescription;
  drawPanel(layer, kIconBox, grey(64), 4);
  layer.insert(drawImage(abilityIcon(skill.id), kIconBox));
  drawText(layer, {35, 361}, 11, platform::kWhite, skill.name);
}

void drawClassAndDamageType(const SkillInfo& skill) {
  const std::string className = getSkillClass(skill.id);
  // The skill table writes a missing damage type as the word "nil", which counts as physical.
  const std::string_view type = skill.damage_type == "nil" ? kPhysical : damageTypeOf(skill.id);
  // In level-up mode the class matters more than the damage, so its name takes the place of the
  // damage type.
  const std::string damageText = isLevelUpMode() ? className : fixDamageType(type);
  const bool buff = isBuff(skill.id);
  // A version above 0 has a second line for class and type. Otherwise a single text stands beside
  // the name, and a buff has none outside level-up mode.
  if (getStat("version") > 0) {
    drawAtRight(372, className);
    drawText(game.DungeonDescription, {35, 372}, 11, getColor(buff ? Colour::Blue : Colour::Red),
             buff ? "Buff" : damageText);
  } else if (!buff || isLevelUpMode()) {
    drawAtRight(361, damageText);
  }
}

void drawCostLine(const SkillInfo& skill) {
  const auto caption = [](double x, std::string_view text) {
    drawText(game.DungeonDescription, {x, 385}, 10, getColor(Colour::Yellow), text);
  };
  const auto value = [](double x, std::string_view text) {
    drawText(game.DungeonDescription, {x, 385}, 10, platform::kWhite, text);
  };
  // Only spells have damage and delay of their own to show; for the rest "Melee" stands there.
  // Energy is shown for both.
  if (isSpell(skill.id)) {
    if (isBuff(skill.id)) {
      caption(5, "Self Target");
    } else {
      caption(5, "Damage:");
      value(50, fmt::format("{}-{}", skill.min_damage, skill.max_damage));
    }
    caption(80, "Delay: ");
    value(115, std::to_string(skill.delay));
  } else {
    caption(5, "Melee");
  }
  caption(135, "Energy:");
  value(178, std::to_string(skill.stamina));
}

void drawDescription(const SkillInfo& skill) {
  // A written description wins. Without one the text is made from the effects at the player's
  // level in this ability, so its numbers can change as that level rises.
  const std::string text = skill.description.empty()
                               ? describeEffects(skill.effect, getAbilityLevel(kPlayer, skill.id))
                               : skill.description;
  game.DungeonDescription.insert(
      platform::newWrappedText(text, {5, 390}, 35, {.size = 11, .colour = getColor(Colour::Mint)}));
}

}  // namespace

void showAbilityDescription() {
  // The black panel covers what an earlier call drew. It comes before the check, so an unknown
  // ability leaves an empty box and not the old text.
  drawPanel(game.DungeonDescription, {0, 360, 200, 80}, platform::kBlack);
  const SkillInfo& skill = skillInfo(game.active_ability);
  if (skill.id.empty()) return;
  drawHeader(skill);
  drawClassAndDamageType(skill);
  drawCostLine(skill);
  drawDescription(skill);
}

void clearAbilityDescription() {
  game.DungeonDescription.clear();
}

}  // namespace hollowmere
