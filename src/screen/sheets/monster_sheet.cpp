/*
 * Builds the modal sheet that describes one mob. identifyMob lays down the frame and portrait,
 * then the name, two panels of numbers and three text boxes, and last the Done button. Shapes and
 * images go into game.DungeonModal, the name and the box texts into game.DungeonModalText. One
 * flag, whether this kind has been encountered, decides between real values and kUnknown, so the
 * text builders run only for a known kind.
 */
#include "screen/sheets/monster_sheet.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>
#include "combat/fight/combatants.h"
#include "combat/fight/death.h"
#include "combat/skills/monster_list.h"
#include "combat/skills/skill_list.h"
#include "explore/modal_buttons.h"
#include "screen/abilities/effect_phrases.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"

namespace hollowmere {
namespace {

constexpr char kUnknown[] = "???";
constexpr char kNone[] = "None";

std::string asList(const std::vector<std::string>& texts) {
  return fmt::format("{}", fmt::join(texts, ", "));
}

std::string listOrNone(const std::vector<std::string>& texts) {
  return texts.empty() ? kNone : asList(texts);
}

// "" for a token that the player is not told about.
std::string specialText(const Effect& token) {
  // These names share one wording, and only here does the name pass through fixDamageType. FIRE
  // with amount 5 gives "+5", the player's word for FIRE, then "Damage".
  constexpr std::string_view kAddedDamage[] = {"FIRE", "COLD",  "MAGIC", "POISON",
                                               "DARK", "LIGHT", "AIR"};
  const std::string_view name = token.word(1);
  const std::string_view amount = token.word(2);
  if (std::ranges::count(kAddedDamage, name) > 0) {
    return fmt::format("+{} {} Damage", amount, fixDamageType(name));
  }
  if (name == "PIERCING_RESIST") return fmt::format("{}% Piercing Resistance", amount);
  if (name == "CRUSHING_RESIST") return fmt::format("{}% Crushing Resistance", amount);
  if (name == "SLASHING_RESIST") return fmt::format("{}% Slashing Resistance", amount);
  if (name == "ONHIT_CLONE") return "Chance to Duplicate";
  // The one case that reads past the amount: words 2 and 3 are the range and word 4 is shown as
  // written, so 3, 6 and Cold give "3-6 Damage Shield (Cold)".
  if (name == "MOB_DAMAGE_SHIELD") {
    return fmt::format("{}-{} Damage Shield ({})", amount, token.word(3), token.word(4));
  }
  if (name == "REGENERATION") return fmt::format("+{} Regeneration", amount);
  if (name == "VAMPIRIC") return fmt::format("{}% Life Drain", amount);
  return "";
}

std::string getMobSpecialText(const MonsterInfo& kind) {
  std::vector<std::string> texts;
  for (const Effect& token : kind.mob_effect.tokens()) texts.push_back(specialText(token));
  if (texts.empty()) return kNone;
  // Tokens that specialText keeps quiet about came back as "". Left in, they would show up as
  // stray commas, as in "A, , B".
  std::erase(texts, "");
  return asList(texts);
}

std::string getMobAbilities(const MonsterInfo& kind) {
  std::vector<std::string> names;
  for (const MonsterSkill& ability : kind.skills) {
    const std::string& name = getSkillName(ability.skill);
    // Duplicates are judged by the shown name, not by the skill id, so two skills with one name
    // are listed once, at the place of the first. Skills without a name are passed over.
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return listOrNone(names);
}

std::string getMobResistanceText(const MonsterInfo& kind) {
  std::vector<std::string> texts;
  texts.reserve(kind.resistance.size());
  for (const Resistance& resistance : kind.resistance) {
    texts.push_back(fmt::format("{}% {}", resistance.percent, fixDamageType(resistance.type)));
  }
  return listOrNone(texts);
}

// The sheet covers x 20 to 300 and y 50 to 430. The other drawing functions place their panels by
// fixed coordinates inside it, so moving kSheet means moving them too.
void drawSheetFrame(std::string_view portrait) {
  constexpr Box kSheet{20, 50, 280, 380};
  const Node layer = game.DungeonModal;
  drawFrame(layer, kSheet, grey(128), 4);
  layer.insert(
      platform::newRect(kSheet, {.fill = grey(84), .stroke = platform::kBlack, .strokeWidth = 2}));
  drawPanel(layer, {22, 52, 276, 38}, platform::kBlack);
  layer.insert(drawImage(portrait, {28, 55, 32, 32}));
}

// A name of more than 20 bytes is set at size 13 instead of 18, besides being wrapped.
void drawName(std::string_view name) {
  constexpr int kLineLength = 20;
  game.DungeonModalText.insert(platform::newWrappedText(
      name, {68, 45}, kLineLength,
      {.size = strlen(name) > kLineLength ? 13.0 : 18.0, .colour = getColor(Colour::Yellow)}));
}

// Level is printed whether or not the kind is known. Health is the mob's own current hp, while the
// other numbers come from the scaled record.
void drawNumbers(CombatantId mob, bool known) {
  const CombatRecord scaled = scaledCombatant(mob);
  const auto plain = [&](int value) { return known ? std::to_string(value) : kUnknown; };
  const auto defense = [&](int value, int delay) { return "+" + plain(delay < 1 ? 0 : value); };
  drawPanel(game.DungeonModal, {22, 92, 135, 106}, platform::kBlack);
  drawStatLines({30, 95},
                {
                    {"Level:", std::to_string(scaled.level)},
                    {"Health:", plain(combatant(mob).hp)},
                    {"To Hit:", "+" + plain(scaled.to_hit)},
                    {"Damage:",
                     known ? fmt::format("{}-{}", scaled.min_damage, scaled.max_damage) : kUnknown},
                    {"Delay:", plain(scaled.attack_delay)},
                });
  drawPanel(game.DungeonModal, {163, 92, 135, 106}, platform::kBlack);
  drawStatLines({173, 95}, {
                               {"Armor:", plain(scaled.armor)},
                               {"Reduction:", plain(scaled.armor_reduction)},
                               {"Block:", defense(scaled.block, scaled.block_delay)},
                               {"Parry:", defense(scaled.parry, scaled.parry_delay)},
                               {"Dodge:", defense(scaled.dodge, scaled.dodge_delay)},
                               {"Resist:", defense(scaled.resist, scaled.resist_delay)},
                           });
}

// A body of more than 50 bytes switches to smaller type, longer lines and a start 4 units lower.
// Each box is 60 high, and callers space them 62 apart to leave a gap of 2.
void drawTextBox(double top, std::string_view heading, std::string_view body) {
  const bool isLong = strlen(body) > 50;
  drawPanel(game.DungeonModal, {22, top, 276, 60}, platform::kBlack);
  drawText(game.DungeonModalText, {27, top + 1}, 14, getColor(Colour::Yellow), heading);
  game.DungeonModalText.insert(
      platform::newWrappedText(body, {27, top + (isLong ? 13 : 9)}, isLong ? 50 : 40,
                               {.size = isLong ? 10.0 : 14.0, .colour = getColor(Colour::Green)}));
}

}  // namespace

void identifyMob(CombatantId mob) {
  openVeiledScreen();
  drawSheetFrame(combatant(mob).file);
  const MonsterInfo& kind = monsterOf(mob);
  // A mob without a monster id has no name or numbers to show, so its sheet holds just the
  // portrait and the button.
  if (!kind.monster_id.empty()) {
    const bool known = hasEncounteredMob(kind.monster_id);
    drawName(kind.name);
    drawNumbers(mob, known);
    drawTextBox(200, "Special:", known ? getMobSpecialText(kind) : kUnknown);
    drawTextBox(262, "Abilities:", known ? getMobAbilities(kind) : kUnknown);
    drawTextBox(324, "Resistances:", known ? getMobResistanceText(kind) : kUnknown);
  }
  // Added outside the condition, so that the sheet has its button even when nothing else was
  // drawn. It spans y 388 to 428, between the last box, which ends at 384, and the sheet's edge.
  game.DungeonModal.insert(getButton("idenify_done", {160, 408}, 274, 40, move_buttons_event,
                                     {.caption = "Done", .image = kPlainButton, .size = 12}));
}

}  // namespace hollowmere
