/*
 * Draws the ability buttons and keeps track of which ability is active. getAbilityButtons()
 * rebuilds everything from listAbilities() and records the skills and the buttons' boxes in
 * `game`, where the entry numbers given to activateAbility() are looked up. Switching an ability
 * on sets it first and then shows its highlight and description. Switching it off goes through
 * clearActiveAbility(), which rebuilds the bar.
 */
#include "screen/abilities/ability_bar.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "combat/skills/skill_list.h"
#include "screen/abilities/ability_list.h"
#include "screen/abilities/description_box.h"
#include "screen/abilities/targeting.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/buff_icons.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr double kSlotSize = 35;
constexpr Box kPagerSlot{280, 3, kSlotSize, kSlotSize};
constexpr Rgba kActiveColour{0, 0, 255};

// The first column is one slot shorter than the others, to leave room for the pager.
Box slotOfEntry(int entry) {
  // Entries count from 1 and rows rise from the bottom. Entry 8 is column 0, row 8, at (280, 43);
  // entry 9 starts column 1 in row 1, at (240, 323); entry 17 ends that column in row 9, at (240,
  // 3). Row 9 of column 0 is kPagerSlot.
  constexpr int kColumnLength = kAbilitiesOnFirstPage + 1;
  const int column = entry / kColumnLength;
  const int row = column == 0 ? entry : entry % kColumnLength + 1;
  return {280 - 40 * column, 363 - 40 * row, kSlotSize, kSlotSize};
}

std::optional<Rgba> tintOf(std::string_view skill) {
  const std::string& type = skillInfo(skill).skill_type;
  if (type == "magic") return Rgba{0, 0, 255, 64};
  if (type == "prayer") return getColor(Colour::Yellow, 64);
  if (type == "song") return getColor(Colour::Orange, 64);
  return std::nullopt;
}

Rgba colourOf(AbilityFrame frame) {
  if (frame == AbilityFrame::NewClass) return getColor(Colour::Orange);
  if (frame == AbilityFrame::NextOfClass) return getColor(Colour::Violet);
  // What remains is CanImprove, as getAbilityButton() draws no frame for None.
  return {205, 205, 0};
}

// Draws a button and records its id and box together, so that the picture and the area that
// answers to it can't drift apart. The tint goes in between the button and the icon.
void getAbilityButton(std::string id, Box slot, std::string_view icon,
                      std::optional<Rgba> tint = std::nullopt,
                      AbilityFrame frame = AbilityFrame::None) {
  const Node layer = game.DungeonAbilities;
  layer.insert(drawImage("tabbar_button.png", slot));
  if (tint) drawPanel(layer, slot, *tint);
  layer.insert(drawImage(icon, slot));
  if (frame != AbilityFrame::None) {
    drawFrame(layer, {slot.x - 1, slot.y - 1, slot.width + 2, slot.height + 1}, colourOf(frame), 2);
  }
  game.ability_buttons.push_back({std::move(id), slot});
}

void drawEntry(int entry, const AbilityEntry& ability, Box slot) {
  getAbilityButton(fmt::format("ability{}", entry), slot, abilityIcon(ability.skill),
                   tintOf(ability.skill), ability.frame);
}

// On the first page the active entry takes the place of the arrow, so that it is always in sight.
void drawPagerSlot() {
  if (game.ability_button_page == 2) {
    getAbilityButton("abilities-left", kPagerSlot, "graphics/skills/skills-right.png");
    return;
  }
  const std::vector<SkillId>& skills = game.ability_skills;
  // Without a second page there is nothing to turn to, and the active entry is in sight anyway.
  if (skills.size() <= kAbilitiesOnFirstPage) return;
  const auto active = std::ranges::find(skills, game.active_ability);
  if (active == skills.end()) {
    getAbilityButton("abilities-right", kPagerSlot, "graphics/skills/skills-left.png");
    return;
  }
  // The position counts from 0 and entries from 1. The button gets the same id as the entry's own
  // button, so both stand for the same entry.
  drawEntry(static_cast<int>(active - skills.begin()) + 1, {*active}, kPagerSlot);
  drawFrame(game.DungeonAbilities, Box::around({297, 20}, 36, 36), kActiveColour, 4);
}

// A cast that follows another choice must not spend the charge of an item readied before.
void setActiveAbility(std::string_view skill) {
  game.active_ability = skill;
  setStat("active_ability_item_id", kNoItem);
}

void presentActiveAbility() {
  getSpellHighlight();
  showAbilityDescription();
}

void toggleAbility(std::string_view skill) {
  // Abilities switched here may not be on the bar, so no slot is framed and the page stays as it
  // is.
  if (game.active_ability == skill) {
    clearActiveAbility();
    return;
  }
  setActiveAbility(skill);
  presentActiveAbility();
}

}  // namespace

void getAbilityButtons() {
  clearAbilities();
  game.ability_skills.clear();
  game.ability_buttons.clear();
  int entry = 0;
  for (const AbilityEntry& ability : listAbilities()) {
    // Entries that the first page leaves out are recorded too. drawPagerSlot() needs them to count
    // the pages and find the active entry, and activateAbility() to look up its number.
    game.ability_skills.push_back(ability.skill);
    ++entry;
    if (entry <= kAbilitiesOnFirstPage || game.ability_button_page == 2) {
      drawEntry(entry, ability, slotOfEntry(entry));
    }
  }
  drawPagerSlot();
  if (!game.active_ability.empty()) getSpellHighlight();
  showBuffs();
}

void clearAbilities() {
  game.DungeonAbilities.clear();
}

void activateAbility(int entry) {
  // An entry number that the bar doesn't have is ignored. cmp_greater compares the signed number
  // with the unsigned size by value.
  if (entry < 1 || std::cmp_greater(entry, game.ability_skills.size())) return;
  game.ability_button_page = 1;
  // Both the copy and the comparison must come before clearActiveAbility(), which rebuilds
  // game.ability_skills and empties game.active_ability.
  const SkillId skill = game.ability_skills[static_cast<std::size_t>(entry - 1)];
  const bool wasActive = skill == game.active_ability;
  if (!game.active_ability.empty()) clearActiveAbility();
  if (wasActive) return;

  setActiveAbility(skill);
  const Box slot = slotOfEntry(entry);
  // The centre is 17 from the slot's corner, about half of its 35, so the frame lies around the
  // slot.
  drawFrame(game.DungeonAbilities, Box::around({slot.x + 17, slot.y + 17}, kSlotSize, kSlotSize),
            kActiveColour, 3);
  // Choosing a cell takes time, so the Action Mode countdown starts again.
  if (game.qv2_action && hasEffect("AOE", skill)) game.qv2_timer_action = true;
  presentActiveAbility();
}

void activateHealthPotion() {
  toggleAbility(kHealthPotionAbility);
}

void activateIdentify() {
  toggleAbility(kIdentifyAbility);
}

void clearActiveAbility() {
  // The choice is emptied before the bar is rebuilt; otherwise getAbilityButtons() would highlight
  // the old ability again.
  setActiveAbility("");
  getAbilityButtons();
  clearAbilityDescription();
  clearPCHighlight();
  if (game.combat > 0) pcHighlight();
}

}  // namespace hollowmere
