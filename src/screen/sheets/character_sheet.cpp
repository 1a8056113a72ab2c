/*
 * Draws the character sheet and picks the one class name that stands for the player. showCharacter
 * opens a screen and fills it part by part, each part reading its values afresh and keeping
 * nothing between calls. The box frames go to DungeonModal and the lists inside them to
 * DungeonModalText. The tab bar leads through ingamemenu_event, which closes the sheet before the
 * next screen opens.
 */
#include "screen/sheets/character_sheet.h"

#include <fmt/format.h>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>
#include "combat/classes/experience.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/gear.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "items/item_record.h"
#include "items/manastones.h"
#include "items/screens/item_details.h"
#include "screen/pieces.h"
#include "screen/play/figure.h"
#include "screen/play/game_menu.h"
#include "screen/play/log_view.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/names.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

constexpr Rgba kTitleColour{99, 184, 255};
constexpr int kRowsInBox = 8;
constexpr double kListRight = 305;

// The grey rectangle serves as both frame and title strip: the black panel over it leaves 17 free
// at the top and 4 at the other sides.
void drawSheetBox(Box box, std::string_view title, double titleLeft) {
  const Rgba edge = grey(84);
  game.DungeonModal.insert(
      platform::newRect(box, {.fill = edge, .radius = 2, .stroke = edge, .strokeWidth = 1}));
  drawPanel(game.DungeonModal, {box.x + 4, box.y + 17, box.width - 8, box.height - 21},
            platform::kBlack, 4);
  game.DungeonModalText.insert(
      getLabel({titleLeft, box.y, 110, 10}, 12, Align::Center, kTitleColour, title));
}

// An entry that would reach beyond `rightEdge` is set smaller.
void drawListEntry(Point topLeft, double rightEdge, std::string_view text) {
  constexpr double kFullSize = 12;
  const auto drawAt = [&](double size) {
    return drawText(game.DungeonModalText, topLeft + Point(0, (kFullSize - size) / 2), size,
                    getColor(Colour::Yellow), text);
  };
  // The width is known only once the entry is drawn, so it is set at full size, measured, and
  // removed if too wide. With room for 130 and a width of 156 it is drawn again at size 10, moved
  // down by 1 to stay centred on its row.
  const Node entry = drawAt(kFullSize);
  const double room = rightEdge - topLeft.x;
  const double width = entry.width();
  if (width <= room) return;
  entry.remove();
  drawAt(kFullSize * room / width);
}

void showChrStats() {
  drawSheetBox({10, 50, 145, 125}, "Stats", 20);
  drawStatLines({20, 75}, {
                              {"Health:", fmt::format("{}/{}", getStat("c_hp"), getHP())},
                              {"Energy:", fmt::format("{}/{}", getStat("c_stamina"), getStamina())},
                              {"Strength:", std::to_string(getStat("str"))},
                              {"Dexterity:", std::to_string(getStat("dex"))},
                              {"Constitution:", std::to_string(getStat("con"))},
                              {"Spirit:", std::to_string(getStat("spirit"))},
                          });
}

void drawWeaponName(ItemId weapon) {
  const std::string name = left(getItemName(weapon), 36);
  // The name is already cut to 36 characters. Up to 18 stay on one line; a longer name is broken
  // so that the first line has at most 15, and the second takes all the rest.
  const BrokenLine lines = strlen(name) <= 18 ? BrokenLine{name, ""} : ChopWords(name, 16);
  drawText(game.DungeonModalText, {20, 206}, 12, platform::kWhite, lines.first);
  drawText(game.DungeonModalText, {20, 222}, 12, platform::kWhite, lines.rest);
}

void showMelee() {
  drawSheetBox({10, 180, 145, 205}, "Combat", 20);
  const ItemId weapon = getActiveWeapon();
  drawWeaponName(weapon);
  const CombatRecord& player = combatant(kPlayer);
  drawStatLines({20, 248},
                {
                    {"To Hit:", withSign(player.to_hit)},
                    {"Damage:", fmt::format("{}-{}", player.min_damage, player.max_damage)},
                    {"Delay:", std::to_string(itemInfo(weapon).delay)},
                    {"Spell To Hit:", withSign(player.spell_to_hit)},
                    {"Block:", withSign(player.block)},
                    {"Parry:", withSign(player.parry)},
                    {"Dodge:", withSign(player.dodge)},
                    {"Resist:", withSign(player.resist)},
                });
}

// How far the class has come towards its next level. The bar never vanishes and stops at full.
double classProgress(const HeldClass& held) {
  // The span runs from the need of `level - 1` to that of `level`. With needs of 1000 and 2000,
  // 1500 points give 0.5.
  const auto from = static_cast<double>(xpNeededForClassLevel(held.level - 1));
  const auto to = static_cast<double>(xpNeededForClassLevel(held.level));
  // An empty span counts as full, which also avoids dividing by zero below.
  if (to <= from) return 1;
  return std::clamp((static_cast<double>(held.xp) - from) / (to - from), 0.05, 1.0);
}

void showClasses() {
  drawSheetBox({165, 50, 145, 165}, "Classes", 185);
  std::vector<HeldClass> classes = heldClasses();
  std::ranges::sort(classes, [](const HeldClass& one, const HeldClass& other) {
    // The levels are swapped between the two sides but the names are not, which sorts by falling
    // level and then by rising name.
    return std::tie(other.level, one.name) < std::tie(one.level, other.name);
  });
  int row = 0;
  for (const HeldClass& held : classes) {
    // Levels fall, so the first class at 0 ends the list. The row is raised before drawing and
    // runs from 1 to 8; a ninth class is left out.
    if (held.level <= 0 || ++row > kRowsInBox) break;
    if (getStat("version") > 0) {
      drawPanel(game.DungeonModalText, {170, 56 + 16 * row, 130 * classProgress(held), 14},
                {32, 96, 32}, 4);
    }
    drawListEntry({175, 55 + 16 * row}, kListRight, fmt::format("{} ({})", held.name, held.level));
  }
}

void showBaseSkills() {
  constexpr std::string_view kUnlisted[] = {"leather",  "dodge",    "slashing",
                                            "piercing", "crushing", "staffs"};
  constexpr double kSecondColumn = 245;
  drawSheetBox({165, 220, 145, 165}, "Base Skills", 185);
  std::vector<SkillId> skills = getBaseSkills();
  std::erase_if(skills,
                [&](const SkillId& skill) { return std::ranges::count(kUnlisted, skill) > 0; });
  // Sorts by id, not by the name that is shown.
  std::ranges::sort(skills);
  int count = 0;
  for (const SkillId& skill : skills) {
    ++count;
    // The ninth skill opens the second column, level with the first.
    const Point at = count <= kRowsInBox ? Point(175, 225 + 16 * count)
                                         : Point(kSecondColumn, 225 + 16 * (count - kRowsInBox));
    // True when another skill stands to the right in the same row. With ten skills the first two
    // must end by 242, and the others may run to 305.
    const bool hasNeighbour = count + kRowsInBox <= std::ssize(skills);
    drawListEntry(at, hasNeighbour ? kSecondColumn - 3 : kListRight, left(getSkillName(skill), 15));
  }
}

void showGoldandGems() {
  const Node layer = game.DungeonModal;
  drawIcon(layer, "graphics/items/gold.png", {255, 407}, 20);
  drawText(layer, {265, 399}, 10, platform::kWhite, std::to_string(getStat64("gold")));
  double x = 30;
  for (const std::string_view colour : {"blue", "red", "green", "yellow", "white"}) {
    const Manastone& stone = manastoneOf(colour);
    drawIcon(layer, itemImage(stone.icon()), {x, 407}, 25);
    drawText(layer, {x + 15, 397}, 10, platform::kWhite, std::to_string(stone.owned()));
    x += 45;
  }
}

void drawHeader() {
  const auto drawField = [](double top, Align align, Rgba colour, std::string_view text) {
    game.DungeonModalText.insert(getLabel({20, top, 280, 10}, 14, align, colour, text));
  };
  const Rgba yellow = getColor(Colour::Yellow);
  drawPanel(game.DungeonModalText, {10, 5, 300, 40}, grey(24), 8);
  drawField(5, Align::Left, {187, 255, 255}, shownName(game.character_name));
  drawField(5, Align::Right, kTitleColour, proper(getRace()));
  drawField(25, Align::Left, yellow, fmt::format("Level: {}", getStat("level")));
  drawField(25, Align::Right, yellow, fmt::format("Score: {}", getStat64("score")));
}

}  // namespace

void showCharacter() {
  // Has to come first, since the parts insert into the modal layers and clear nothing themselves.
  openScreen();
  showChrStats();
  showMelee();
  showClasses();
  showBaseSkills();
  showGoldandGems();
  drawHeader();
  showCharacterPanel();
}

void showCharacterPanel() {
  // Each id must have an entry in kMenuActions of the game menu, or its tab does nothing.
  drawTabBar({
      {"character_n", "graphics/buttons/character.png", "Character", ingamemenu_event},
      {"equipment_n", "graphics/buttons/equip.png", "Equipment", ingamemenu_event},
      {"bag_n", "graphics/buttons/bag.png", "Bag", ingamemenu_event},
      {"exit", "graphics/buttons/exit.png", "Exit", ingamemenu_event},
  });
}

std::string getClassName() {
  const std::string lastLevelled = getStatString("last_class");
  const std::vector<HeldClass> classes = heldClasses();
  // On an empty list max_element would give the end, which must not be dereferenced.
  if (classes.empty()) return "Dabbler";
  // Level decides first. With Druid and Priest both at 5 and Priest levelled last, true beats
  // false and the result is Priest. A tie that remains goes to the class listed first.
  const auto rank = [&](const HeldClass& held) {
    return std::tuple(held.level, held.name == lastLevelled);
  };
  return std::ranges::max_element(classes, {}, rank)->name;
}

}  // namespace hollowmere
