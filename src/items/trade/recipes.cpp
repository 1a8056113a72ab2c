/*
 * Holds the workshop's recipes and turns an order into an item record. zt_c_createItem finds the
 * recipe, works out the level and the manastone magic into a Design, and passes that to the maker
 * for its kind of work. The makers differ in naming and in the extra effects they add, but each
 * takes its price from the Design and puts the stone effect on through Design::imbue. The tables
 * are joined by key: a recipe's key also picks the crafted weapon's row, and the order's gem picks
 * the imbuement.
 */
#include "items/trade/recipes.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/loot/armor.h"
#include "items/loot/item_magic.h"
#include "items/loot/power.h"
#include "items/loot/weapons.h"

namespace hollowmere {
namespace {

// clang-format off
constexpr Recipe kRecipes[] = {
    {"slashing", "ssword",       "Short Sword",       25, Handiwork::Weapon},
    {"slashing", "sword",        "Long Sword",        25, Handiwork::Weapon},
    {"slashing", "axe",          "Battle Axe",        25, Handiwork::Weapon},
    {"slashing", "gsword",       "Great Sword",       50, Handiwork::Weapon},
    {"slashing", "gaxe",         "Great Axe",         50, Handiwork::Weapon},
    {"piercing", "dagger",       "Dagger",            25, Handiwork::Weapon},
    {"piercing", "rapier",       "Rapier",            25, Handiwork::Weapon},
    {"piercing", "spear",        "Spear",             25, Handiwork::Weapon},
    {"piercing", "polearm",      "Polearm",           50, Handiwork::Weapon},
    {"crushing", "gauntlet",     "Gauntlets",         25, Handiwork::Weapon},
    {"crushing", "quarterstaff", "Quarterstaff",      25, Handiwork::Weapon},
    {"crushing", "hammer",       "Hammer",            25, Handiwork::Weapon},
    {"crushing", "mace",         "Mace",              25, Handiwork::Weapon},
    {"crushing", "gflail",       "Great Flail",       50, Handiwork::Weapon},
    {"crushing", "maul",         "Maul",              50, Handiwork::Weapon},
    {"ranged",   "bowshort",     "Short Bow",         50, Handiwork::Weapon},
    {"ranged",   "bowlong",      "Long Bow",         100, Handiwork::Weapon},
    {"leather",  "leather",      "Leather Armor",     25, Handiwork::Armor, "Armor"},
    {"leather",  "leather_s",    "Studded Leather",  100, Handiwork::Armor},
    {"chain",    "chainmail",    "Chain Armor",      250, Handiwork::Armor, "Chainmail"},
    {"chain",    "scalemail",    "Scale Armor",      500, Handiwork::Armor, "Scalemail"},
    {"plate",    "platemail",    "Plate Armor",     1000, Handiwork::Armor},
    {"plate",    "platemail_f",  "Full Plate",      2000, Handiwork::Armor},
    {"shield",   "sshield",      "Small Shield",      25, Handiwork::Shield},
    {"shield",   "tshield",      "Tower Shield",     100, Handiwork::Shield},
    {"magic",    "robes",        "Robes",             25, Handiwork::Armor},
    {"magic",    "mstaff",       "Staff",             25, Handiwork::Staff, "Mage Staff"},
    {"magic",    "symbol",       "Holy Symbol",       25, Handiwork::HolySymbol},
    {"magic",    "hat",          "Wizard Hat",        25, Handiwork::Hat},
    {"magic",    "cloak",        "Cloak",             25, Handiwork::Cloak},
};

// A crafted weapon differs on purpose from the one of the same name that is found as loot.
//                                  min  max delay parry two-handed
constexpr WeaponKind kCraftedWeapons[] = {
    {"ssword",       "Short Sword",   1,   6,   8,   0,  false, WeaponType::Slashing},
    {"sword",        "Long Sword",    1,   8,  10,   1,  false, WeaponType::Slashing},
    {"axe",          "Battle Axe",    2,  10,  11,  -1,  false, WeaponType::Slashing},
    {"gsword",       "Great Sword",   2,  12,  14,   2,  true,  WeaponType::Slashing},
    {"gaxe",         "Great Axe",     3,  16,  16,  -2,  true,  WeaponType::Slashing},
    {"dagger",       "Dagger",        1,   4,   5,  -2,  false, WeaponType::Piercing},
    {"rapier",       "Rapier",        1,   6,   8,   1,  false, WeaponType::Piercing},
    {"spear",        "Spear",         3,   9,  10,  -1,  false, WeaponType::Piercing},
    {"polearm",      "Polearm",       4,  14,  16,   0,  true,  WeaponType::Piercing},
    {"quarterstaff", "Quarterstaff",  1,   4,   5,   1,  true,  WeaponType::Crushing},
    {"hammer",       "Hammer",        1,   6,   8,   0,  false, WeaponType::Crushing},
    {"mace",         "Mace",          3,   8,  10,   0,  false, WeaponType::Crushing},
    {"gflail",       "Great Flail",   2,  14,  14,  -2,  true,  WeaponType::Crushing},
    {"maul",         "Maul",          4,  20,  18,  -3,  true,  WeaponType::Crushing},
    {"mstaff",       "Mage Staff",    1,   6,   8,   0,  true,  WeaponType::Staff},
    {"gauntlet",     "Gauntlets",     1,   6,   8,   0,  false, WeaponType::Crushing},
    {"bowshort",     "Short Bow",     1,   6,  12,   0,  false, WeaponType::Ranged},
    {"bowlong",      "Long Bow",      1,   8,  16,   0,  false, WeaponType::Ranged},
};
// clang-format on

// What a colour of manastone puts into each kind of item.
struct Imbuement {
  std::string_view colour;
  NamedKey weapon;
  NamedKey element;  // Of a staff's damage bonus and of armour's resistance.
  // Of a holy symbol's damage bonus; it differs from element only for green.
  NamedKey symbol;
  // The stat that a hat or a cloak raises. Robes count as Armor and take element instead.
  NamedKey cloth;
};

constexpr NamedKey kFire{"FIRE", "Fire"};
constexpr NamedKey kCold{"COLD", "Cold"};
constexpr NamedKey kAir{"AIR", "Lightning"};
constexpr NamedKey kDark{"DARK", "Dark"};

constexpr Imbuement kImbuements[] = {
    {"red", {"FIRE", "Flaming"}, kFire, kFire, {"str", "Strength"}},
    {"blue", {"COLD", "Freezing"}, kCold, kCold, {"spirit", "Spirit"}},
    {"yellow", {"AIR", "Lightning"}, kAir, kAir, {"con", "Constitution"}},
    {"green",
     {"POISON", "Poisonous"},
     {"MAGIC", "Magic"},
     {"LIGHT", "Light"},
     {"dex", "Dexterity"}},
    {"white", {"LIGHT", "Sunlight"}, kDark, kDark, {"stamina_bonus", "Energy"}},
};

// The record's price for any item without stone magic, whatever its plus or its cost at the
// workshop. The store's sale price for it is 25 / 25 = 1 gold.
constexpr int kPlainPrice = 25;

// The number of stones alone sets the damage dice; the item's plus has no part in it.
EffectSpec craftGetWeaponEffect(const Imbuement& stone, int stones) {
  return {{EffectType::WeaponDamage, std::string(stone.weapon.key), getWeaponEffectDice(stones)},
          std::string(stone.weapon.word)};
}

EffectSpec craftGetMageStaffEffect(const Imbuement& stone, int stones) {
  return damageBonusEffect(EffectType::Percentage, stone.element, stones);
}

EffectSpec craftGetHolySymbolEffect(const Imbuement& stone, int stones) {
  return damageBonusEffect(EffectType::StatBonus, stone.symbol, stones);
}

EffectSpec craftGetArmorEffect(const Imbuement& stone, int stones) {
  return resistanceEffect(stone.element, stones);
}

// Three red stones give str 3 and the text " of +3 Strength". The leading space lets the text be
// appended straight to the item's name.
EffectSpec craftGetClothEffect(const Imbuement& stone, int stones) {
  return makeEffect(EffectType::StatBonus, stone.cloth.key, stones,
                    fmt::format(" of +{} {}", stones, stone.cloth.word));
}

// Empty without manastones.
EffectSpec stoneEffect(Handiwork work, std::string_view colour, int stones) {
  const auto* stone = std::ranges::find(kImbuements, colour, &Imbuement::colour);
  // An order may name a colour while it has no stones, so the count is tested too. Past this line
  // the search result can be dereferenced.
  if (stones < 1 || stone == std::end(kImbuements)) return {};
  switch (work) {
    case Handiwork::Weapon: return craftGetWeaponEffect(*stone, stones);
    case Handiwork::Staff: return craftGetMageStaffEffect(*stone, stones);
    case Handiwork::HolySymbol: return craftGetHolySymbolEffect(*stone, stones);
    case Handiwork::Armor:
    case Handiwork::Shield: return craftGetArmorEffect(*stone, stones);
    case Handiwork::Hat:
    case Handiwork::Cloak: break;
  }
  return craftGetClothEffect(*stone, stones);
}

// An order, worked out.
struct Design {
  // A reference, not a copy: recipeOf hands out entries of the constant table, which outlive any
  // Design.
  const Recipe& recipe;
  int level;  // The plus; for cloth, the number of manastones.
  EffectSpec magic;

  // With stones the price follows the level, which is the plus, or the stone count for cloth.
  int price() const { return magic.exists() ? getItemPrice(level) : kPlainPrice; }
  // Returns the id it was given, so that a maker can wrap the call that adds the record. Without
  // magic the item is left as it is.
  ItemId imbue(ItemId item) const {
    if (magic.exists()) addItemEffect(item, magic.effect);
    return item;
  }
};

// Each Weapon or Staff recipe needs a row of the same key in kCraftedWeapons, because the search
// result is dereferenced without a test for the end. A new recipe of either kind must come with
// its row.
const WeaponKind& craftGetWeaponStats(const Recipe& recipe) {
  return *std::ranges::find(kCraftedWeapons, recipe.key, &WeaponKind::key);
}

std::string craftGetWeaponName(const Design& design) {
  const std::string_view name = design.recipe.itemName;
  // A staff carries its plus in front, so level 2 gives "+ 2 Mage Staff" followed by the magic's
  // text; level 0 has no prefix.
  if (design.recipe.work == Handiwork::Staff) {
    const std::string plus = design.level > 0 ? fmt::format("+ {} ", design.level) : "";
    return fmt::format("{}{}{}", plus, name, design.magic.text);
  }
  return design.magic.exists() ? modItemNameByEffect(name, design.magic, design.level)
                               : nameWithPlus(name, design.level);
}

ItemId craft_makeWeapon(const Design& design) {
  const int level = design.level;
  // weaponAtPower applies the plus to the table's stats; the name and the price are then
  // overwritten with the Design's own.
  WeaponSpec weapon = weaponAtPower(craftGetWeaponStats(design.recipe), level);
  weapon.name = craftGetWeaponName(design);
  weapon.price = design.price();
  // Bows leave here with their stone effect, if any. Their level goes to addRangedWeapon, and the
  // separate effects for the plus below are not added.
  if (weapon.subtype == WeaponType::Ranged) {
    return design.imbue(addRangedWeapon(weapon.name, weapon.icon, weapon.min_damage,
                                        weapon.max_damage, weapon.delay, level, weapon.price));
  }
  const ItemId item = design.imbue(addWeapon(weapon));
  if (level == 0) return item;
  // The plus becomes an effect of its own only beside stone magic. A +2 sword with red stones gets
  // a FIRE effect and MAGICWEAPON 2; without stones it gets neither here.
  if (design.magic.exists()) addItemEffect(item, EffectType::MagicWeapon, "MAGICWEAPON", level);
  // Independent of the stones: a +3 staff gets MAGIC 3 with or without them.
  if (weapon.subtype == WeaponType::Staff) {
    addItemEffect(item, EffectType::StatBonus, "MAGIC", level);
  }
  return item;
}

std::string armorName(const Design& design) {
  return nameWithPlus(design.recipe.itemName, design.level) + design.magic.text;
}

ItemId craft_makeArmor(const Design& design) {
  return design.imbue(
      addArmorOfKind(design.recipe.key, armorName(design), design.level, design.price()));
}

ItemId craft_makeShield(const Design& design) {
  return design.imbue(
      addShieldOfKind(design.recipe.key, armorName(design), design.level, design.price()));
}

ItemId craft_makeSymbol(const Design& design) {
  const Recipe& recipe = design.recipe;
  const int level = design.level;
  const ItemId item =
      design.imbue(addHolySymbol(modItemNameByEffect(recipe.itemName, design.magic, level),
                                 recipe.icon(level), level, design.price()));
  // Comes on top of any stone effect, so a +2 symbol with red stones has a FIRE bonus and PRAYER
  // 2.
  if (level > 0) addItemEffect(item, EffectType::StatBonus, "PRAYER", level);
  return item;
}

// Cloth has no plus: its level is the stone count, which picks a cloak's icon and, with stones,
// the price.
ItemId craft_makeCloth(const Design& design) {
  const Recipe& recipe = design.recipe;
  const ItemType type = recipe.work == Handiwork::Hat ? ItemType::Headgear : ItemType::Cloak;
  return design.imbue(addMiscItem(std::string(recipe.itemName) + design.magic.text, type,
                                  recipe.icon(design.level), design.price()));
}

}  // namespace

std::string Recipe::icon(int level) const {
  if (work == Handiwork::Hat) return "wizard_hat.png";
  // A cloak without stones has level 0 but takes the icon for 1; the other kinds pass their level
  // on unchanged.
  return numberedIcon(key, work == Handiwork::Cloak ? std::max(level, 1) : level);
}

std::vector<Recipe> recipesOn(std::string_view page) {
  std::vector<Recipe> listed;
  for (const Recipe& recipe : kRecipes) {
    if (recipe.page == page) listed.push_back(recipe);
  }
  return listed;
}

// The reference points into the constant table, so it stays valid, and callers need no test for a
// missing recipe.
const Recipe& recipeOf(std::string_view key) {
  const auto* found = std::ranges::find(kRecipes, key, &Recipe::key);
  return found == std::end(kRecipes) ? kRecipes[0] : *found;
}

ItemId zt_c_createItem(const CraftOrder& order) {
  const Recipe& recipe = recipeOf(order.craft_item_subtype);
  // Position 1 is Normal, so position 3 becomes level 2. A hat or a cloak ignores its position and
  // uses the stone count: four stones make level 4.
  const Design design{.recipe = recipe,
                      .level = recipe.isCloth() ? order.craft_gems : order.craft_item_level - 1,
                      .magic = stoneEffect(recipe.work, order.craft_gem, order.craft_gems)};
  switch (recipe.work) {
    case Handiwork::Weapon:
    case Handiwork::Staff: return craft_makeWeapon(design);
    case Handiwork::Armor: return craft_makeArmor(design);
    case Handiwork::Shield: return craft_makeShield(design);
    case Handiwork::HolySymbol: return craft_makeSymbol(design);
    case Handiwork::Hat:
    case Handiwork::Cloak: break;
  }
  return craft_makeCloth(design);
}

}  // namespace hollowmere
