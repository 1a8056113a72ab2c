/*
 * Draws health and energy for the player, the pet and the last target into one status layer.
 * refreshCharacterStats clears that layer and redraws player and pet, while refreshMobStatus only
 * adds to it. The target's panel, with its buffs and ready defenses, therefore has to be drawn
 * again after each refresh of the character.
 */
#include "screen/play/vitals.h"

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/pets.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "screen/play/buff_icons.h"
#include "screen/play/figure.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/widgets.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr Rgba kHealthColour{255, 0, 0};
constexpr Rgba kEnergyColour{0, 0, 255};
constexpr Rgba kFrameColour = grey(64);

// A maximum of 0 gives 0 instead of a division by zero, so nothing is filled.
double share(int current, int maximum) {
  return maximum > 0 ? static_cast<double>(current) / maximum : 0;
}

void drawBar(double top, int current, int maximum, Rgba colour) {
  const Node layer = game.DungeonPCStatus;
  drawPanel(layer, {85, top, 152, 14}, kFrameColour, 4);
  // 45 of 60 comes to 112.5 and fills 113 of the 150. At 0 the frame stays empty, without the
  // numbers.
  const int fill = roundHalfUp(share(current, maximum) * 150);
  if (fill <= 0) return;
  drawPanel(layer, {85, top + 2, fill, 12}, colour, 4);
  layer.insert(getLabel({0, top + 1, platform::kScreenWidth, 12}, 11, Align::Center,
                        platform::kWhite, fmt::format("{} / {}", current, maximum)));
}

// A portrait at the left edge of the screen, over a line for health and one for energy.
void drawMobPanel(const CombatRecord& mob, std::string_view portrait, double top, double height) {
  constexpr double kLineLength = 28;
  const Node layer = game.DungeonPCStatus;
  const auto drawLine = [&](double y, double filled, Rgba colour) {
    if (filled > 0) drawPanel(layer, {9, y, kLineLength * filled, 2}, colour);
  };
  drawPanel(layer, {5, top, 36, height}, kFrameColour, 4);
  layer.insert(drawImage(portrait, {7, top + 3, 32, 32}));
  // The black strip goes beneath the health line, so that lost health shows as black.
  drawPanel(layer, {9, top + 36, kLineLength, 4}, platform::kBlack);
  drawLine(top + 37, share(mob.chp, mob.hp), kHealthColour);
  drawLine(top + 41, share(mob.c_stamina, mob.stamina), kEnergyColour);
}

void drawReadyDefenses(const CombatRecord& mob) {
  const std::optional<CombatantRow> row = combatantRow(mob.id);
  // A mob without a row in the roster shows no letters.
  if (!row) return;
  const auto drawLetter = [&](Defense defense, std::string_view letter, double x) {
    if (row->isReady(defense)) {
      drawText(game.DungeonPCStatus, {x, 350}, 7, getColor(Colour::Green), letter);
    }
  };
  drawLetter(Defense::Block, "B", 8);
  drawLetter(Defense::Parry, "P", 16);
  drawLetter(Defense::Dodge, "D", 24);
  drawLetter(Defense::Resist, "R", 32);
}

}  // namespace

void refreshCharacterStats() {
  clearPCStatus();
  drawBar(8, getStat("c_hp"), getHP(), kHealthColour);
  drawBar(24, getStat("c_stamina"), getStamina(), kEnergyColour);
  if (hasPet()) drawMobPanel(combatant(petId()), petImage(), 257, 47);
}

void refreshMobStatus() {
  const CombatantId target = game.pc_last_target;
  if (target <= 0 || !isAlive(target)) return;
  const CombatRecord& mob = combatant(target);
  // A mob with this effect gets no panel until it is wounded: at 20 of 20 there is none, at 19
  // there is.
  if (mobHasEffect(target, "NOTARGET") && mob.chp >= mob.hp) return;
  // Nothing is cleared first, so calling this twice without refreshCharacterStats in between draws
  // one panel over the other.
  drawMobPanel(mob, mob.file, 307, 52);
  showMobBuffs(target, {42, 305});
  drawReadyDefenses(mob);
}

}  // namespace hollowmere
