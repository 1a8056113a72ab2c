/*
 * Builds an item's description as a stack of panels: a header, then its figures, then its effects.
 * Each drawing function returns the bottom edge of its panel, and the next one starts a small gap
 * below that, so a part with nothing to show takes no room. showItemComparison uses the same edge
 * to place the worn item's stack under the first. All of it goes into `game.DungeonModal`, on a
 * screen that the caller has already opened.
 */
#include "items/screens/item_details.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "combat/skills/skill_list.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/loot/power.h"
#include "screen/pieces.h"
#include "screen/play/log_view.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

constexpr double kTextSize = 13;
constexpr double kLineStep = 15;
constexpr double kPanelGap = 5;

// Keys must be in upper case, because effectDescription raises the name before it searches. An
// effect whose name reads well by itself needs no entry.
constexpr NamedKey kEffectTexts[] = {
    {"NOCRIT", "No Criticals"},
    {"BASE_HP", "Health"},
    {"STAMINA_BONUS", "Energy"},
    {"STAMINA_REGEN", "Energy Regeneration"},
    {"REGEN", "Regeneration"},
    {"AIR", "Lightning"},
    {"LIGHT", "Sunlight"},
    {"MAGIC", "Magical"},
    {"STR", "Strength"},
    {"CON", "Constitution"},
    {"DEX", "Dexterity"},
    {"MAGICWEAPON", "Magical Weapon"},
    {"DAMAGEBONUS_FIRE", "Bonus Fire Damage"},
    {"DAMAGEBONUS_COLD", "Bonus Cold Damage"},
    {"DAMAGEBONUS_AIR", "Bonus Lightning Damage"},
    {"DAMAGEBONUS_MAGIC", "Bonus Magic Damage"},
    {"DAMAGEBONUS_DARK", "Bonus Dark Damage"},
    {"RESIST_FIRE", "Resist Fire"},
    {"RESIST_COLD", "Resist Cold"},
    {"RESIST_AIR", "Resist Lightning"},
    {"RESIST_MAGIC", "Resist Magic"},
    {"RESIST_DARK", "Resist Dark"},
};

struct Figure {
  std::string_view caption;
  std::string value;
};

// The colour tells the two items of a comparison apart: grey for the one being looked at, green
// for the one worn.
double drawDetailPanel(double top, double height, DetailLook look) {
  const Rgba fill = look == DetailLook::Plain ? grey(48) : Rgba{16, 52, 24};
  drawPanel(game.DungeonModal, {10, top, 300, height}, fill, 6);
  return top + height;
}

void write(Point topLeft, Colour colour, std::string_view text, double size = kTextSize) {
  drawText(game.DungeonModal, topLeft, size, getColor(colour), text);
}

// Both looks end 50 below `top`, which lets the panels beneath be placed alike. The plain one
// leaves 10 free and is 40 high; the other uses the whole 50 to fit its extra line.
double showHeader(const Item& item, double top, DetailLook look) {
  const std::string name = getItemName(item.item_id);
  if (look == DetailLook::Plain) {
    drawDetailPanel(top + 10, 40, look);
    showItem(knownImage(item), {14, top + 14});
    showItemName({60, top + 20}, name, Colour::White, 14);
  } else {
    drawDetailPanel(top, 50, look);
    showItem(knownImage(item), {14, top + 9});
    write({60, top}, Colour::Cyan, "Currently Equipped:", 10);
    showItemName({60, top + 24}, name, Colour::Magenta, 12);
  }
  return top + 50;
}

// The order of the entries is their place on the panel: the first two go in the left column, the
// next two in the right. More than four would not fit.
std::vector<Figure> figuresOf(const Item& item) {
  const Figure delay{"Delay : ", std::to_string(item.delay)};
  // Bows are tested by how they are held as well as by type, so they show weapon figures whatever
  // their item type is.
  if (item.item_type == ItemType::Weapon || item.is(HeldType::Bow)) {
    return {{"Damage : ", fmt::format("{}-{}", item.min_damage, item.max_damage)},
            delay,
            {"To Hit : ", withSign(item.tohit_bonus)},
            {"Parry : ", withSign(item.parry_bonus)}};
  }
  if (item.item_type == ItemType::Shield) {
    return {{"Block : ", fmt::format("+ {}", item.block_bonus)}, delay};
  }
  if (item.item_type == ItemType::Armor) {
    return {{"Armor : ", std::to_string(item.armor)},
            {"Reduction : ", std::to_string(item.armor_reduction)}};
  }
  // Other types have no figures, and the caller then leaves the panel out.
  return {};
}

// Two to a column.
double showFigures(const std::vector<Figure>& figures, double top, DetailLook look) {
  const double bottom = drawDetailPanel(top, 40, look);
  for (std::size_t index = 0; index < figures.size(); ++index) {
    // Indices 0 and 1 share the left column and 2 and 3 the right, while an even index takes the
    // upper line. Index 3 is thus at the lower right, 19 below `top`.
    const bool isFirstColumn = index < 2;
    const double y = top + 4 + (index % 2 == 0 ? 0 : kLineStep);
    write({isFirstColumn ? 20 : 190, y}, Colour::Yellow, figures[index].caption);
    write({isFirstColumn ? 100 : 250, y}, Colour::White, figures[index].value);
  }
  return bottom;
}

std::string effectLine(const ItemEffect& effect) {
  std::string description = effectDescription(effect.name);
  switch (effect.type) {
    case EffectType::StatBonus:
    case EffectType::MagicWeapon:
    case EffectType::WeaponDamage: return fmt::format("+{} {}", effect.value, description);
    // Here the effect's name is that of a skill, so its text comes from the skill list and not
    // from the table above.
    case EffectType::Use: return getSkillName(effect.name);
    case EffectType::Passive: return description;
    case EffectType::Percentage: return fmt::format("{}% {}", effect.value, description);
    default: return "";
  }
}

double showEffectsDescription(const std::vector<ItemEffect>& effects, double top, DetailLook look) {
  // The height grows by one line for each effect: three of them give 10 + 45 = 55. An effect whose
  // line is empty still takes up its row.
  const double bottom =
      drawDetailPanel(top, 10 + kLineStep * static_cast<double>(effects.size()), look);
  double y = top + 4;
  write({20, y}, Colour::Green, "Effects : ");
  for (const ItemEffect& effect : effects) {
    write({100, y}, Colour::White, effectLine(effect));
    y += kLineStep;
  }
  return bottom;
}

}  // namespace

std::string itemImage(std::string_view icon) {
  return fmt::format("graphics/items/{}", icon);
}

std::string knownImage(const Item& item) {
  // An item that is not yet identified hides its own icon behind a common one.
  return itemImage(isIdentified(item.item_id) ? item.icon : "unidentified.png");
}

void showItem(std::string_view path, Point topLeft) {
  game.DungeonModal.insert(drawImage(path, {topLeft.x, topLeft.y, 32, 32}));
}

void showItemName(Point topLeft, std::string_view name, Colour colour, double size) {
  // Up to 25 characters keep the full size, and 26 to 32 are drawn 2 smaller. From 33 on the name
  // is split in two, at full size up to 50 characters and 2 smaller beyond that.
  const int length = strlen(name);
  if (length <= 32) {
    write(topLeft, colour, name, length > 25 ? size - 2 : size);
    return;
  }
  const double lineSize = length > 50 ? size - 2 : size;
  const BrokenLine lines = ChopWords(name, 25);
  // The two lines lie 8 above and 8 below the given point, so the pair stays centred on where a
  // single line would be.
  write(topLeft - Point{0, 8}, colour, lines.first, lineSize);
  write(topLeft + Point{0, 8}, colour, lines.rest, lineSize);
}

double showItemDetails(ItemId item, double top, DetailLook look) {
  const Item record = itemInfo(item);
  if (!record.exists()) return top;
  double bottom = showHeader(record, top, look);
  if (const std::vector<Figure> figures = figuresOf(record); !figures.empty()) {
    bottom = showFigures(figures, bottom + kPanelGap, look);
  }
  if (const std::vector<ItemEffect> effects = itemEffects(item);
      !effects.empty() && isIdentified(item)) {
    bottom = showEffectsDescription(effects, bottom + kPanelGap, look);
  }
  return bottom;
}

void showItemComparison(ItemId item, double top, double wornTop) {
  const double bottom = showItemDetails(item, top);
  const ItemId worn = itemInSlot(itemSlot(itemInfo(item).item_type));
  // An item that is itself worn is described once. With `top` 0 and `wornTop` 195, a sword with
  // five effects ends at 185 and the worn one starts at 195; with six it ends at 200 and pushes
  // the worn one down to there.
  if (worn != item) showItemDetails(worn, std::max(wornTop, bottom), DetailLook::CurrentlyEquipped);
}

std::string effectDescription(std::string_view effectName) {
  // The search ignores case, so "str" gives "Strength". A name that is not in the table is
  // returned through proper().
  const auto* found = std::ranges::find(kEffectTexts, upper(effectName), &NamedKey::key);
  return found == std::end(kEffectTexts) ? proper(effectName) : std::string(found->word);
}

}  // namespace hollowmere
