/*
 * Turns running buffs into icons on two layers. showBuffs and showMobBuffs walk a combatant's
 * buffs in the order of the store and let placeOfIcon turn the running count into a cell, which
 * each scales to its own spacing. The player's icons can also carry numbers, and their count goes
 * to the game state.
 */
#include "screen/play/buff_icons.h"

#include <algorithm>
#include <string>
#include <string_view>
#include "combat/magic/buff_store.h"
#include "combat/skills/skill_list.h"
#include "platform/system.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// The column and row of an icon; all three count from 0.
Pos placeOfIcon(int index) {
  // Index 5 gives {1, 1}, the second row of the second column. The player's icon then stands at
  // 45, 136.
  constexpr int kFirstColumnLength = 4;
  return index < kFirstColumnLength ? Pos{0, index} : Pos{1, index - kFirstColumnLength};
}

// An empty handle when the skill has no icon.
Node drawBuffIcon(Node layer, const Buff& buff, Box box) {
  const std::string path = "graphics/skills/" + skillInfo(buff.skill).icon;
  if (fileExists(path)) return layer.insert(drawImage(path, box));
  platform::trace("Can't find " + path);
  return {};
}

// A buff whose skill has one of these effects gets no numbers at all, value1 included.
bool runsOut(const Buff& buff) {
  constexpr std::string_view kLasting[] = {"SONG", "STANCE", "STEALTH", "LEVELBUFF"};
  return std::ranges::none_of(
      kLasting, [&](std::string_view effect) { return hasEffect(effect, buff.skill); });
}

void drawBuffNumbers(const Buff& buff, Point icon) {
  // A buff of duration 12 shows 3 when game.combat is 9. From 11 on it stays at 1, so zero or less
  // never appears.
  drawText(game.DungeonAbilities, icon - Point(3, 3), 10, platform::kWhite,
           std::to_string(std::max(buff.duration - game.combat, 1)));
  if (buff.value1 <= 0) return;
  game.DungeonAbilities.insert(getLabel({icon.x, icon.y + 20, 30, 10}, 10, Align::Right,
                                        getColor(Colour::Yellow), std::to_string(buff.value1)));
}

}  // namespace

void showBuffs() {
  int count = 0;
  for (const Buff& buff : buffsOf(kPlayer)) {
    const Pos place = placeOfIcon(count++);
    const Point at{5 + 40 * place.x, 93 + 43 * place.y};
    const Node icon = drawBuffIcon(game.DungeonAbilities, buff, {at.x, at.y, 32, 32});
    icon.setAlpha(0.7);
    if (icon.exists() && runsOut(buff)) drawBuffNumbers(buff, at);
  }
  game.qv2_buff_count = count;
}

void showMobBuffs(CombatantId id, Point topLeft) {
  int count = 0;
  for (const Buff& buff : buffsOf(id)) {
    const Pos offset = placeOfIcon(count++) * 20;
    drawBuffIcon(game.DungeonPCStatus, buff, {topLeft.x + offset.x, topLeft.y + offset.y, 16, 16});
  }
}

}  // namespace hollowmere
