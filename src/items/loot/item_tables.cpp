/*
 * Turns percentage rolls into finished items in two steps: rollOn picks a maker from a table of
 * cumulative limits, and the maker is then called with a loot level. Tables nest, since an entry
 * may itself roll on another table, as the main loot does for its misc and class items. Each limit
 * is the top of its band, so a row's chance is its limit less the one before it, and widening one
 * row means moving the limits that follow. Loot goes by the caller's level, store stock by the
 * character's with an occasional jump.
 */
#include "items/loot/item_tables.h"

#include "combat/classes/held_classes.h"
#include "items/loot/armor.h"
#include "items/loot/consumables.h"
#include "items/loot/weapons.h"
#include "items/runes.h"
#include "shell/helpers/random.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

using ItemMaker = ItemId (*)(int level);

// A maker that takes no notice of the level.
template <ItemId (*Make)()>
ItemId atAnyLevel(int /*level*/) {
  return Make();
}

constexpr ItemMaker kBook = atAnyLevel<addMagicBook>;
constexpr ItemMaker kHealingPotion = atAnyLevel<addHealingPotion>;
constexpr ItemMaker kManastone = atAnyLevel<getGem>;
constexpr ItemMaker kPortalScroll = atAnyLevel<getPortalScroll>;
constexpr ItemMaker kWand = atAnyLevel<getWand>;
// addRune has an optional parameter, and a default argument is no part of a function's type, so it
// does not fit atAnyLevel. The lambda supplies the plain signature, as do the two below for
// getWeapon and getArmor.
constexpr ItemMaker kRune = [](int /*level*/) { return addRune(); };
constexpr ItemMaker kAnyWeapon = [](int level) { return getWeapon(level); };
constexpr ItemMaker kAnyArmor = [](int level) { return getArmor(level); };

ItemId getRandomMiscItem(int level) {
  constexpr ItemMaker kAccessories[] = {getHead, getBack, getHands, getFeet, getRing};
  return pickOne(kAccessories)(level);
}

ItemId getWandScrollPotion(int level) {
  // In percent: book 1, healing potion 9, portal scroll 10, other scrolls 30, other potions 30,
  // wand 20.
  constexpr RollBand<ItemMaker> kOdds[] = {{1, kBook},          {10, kHealingPotion},
                                           {20, kPortalScroll}, {50, getScroll},
                                           {80, getPotion},     {100, kWand}};
  return rollOn(kOdds)(level);
}

ItemId getArmorWeaponShield(int level) {
  constexpr RollBand<ItemMaker> kOdds[] = {{40, kAnyWeapon},    {70, kAnyArmor},
                                           {75, getRobes},      {90, getShield},
                                           {95, getHolySymbol}, {100, getMageStaff}};
  return rollOn(kOdds)(level);
}

ItemId warriorArmor(int level) {
  // Up to level 3 the class of armor is left to getArmor; from level 4 it is chain or plate with
  // even chances.
  if (level <= 3) return getArmor(level);
  return getArmor(level, oneIn(2) ? ArmorClass::Chain : ArmorClass::Plate);
}

ItemId adventurerWeapon(int level) {
  if (getClassLevel("Monk") > 0 && oneIn(2)) return getWeapon(level, WeaponType::HandToHand);
  // Each test rolls afresh. Once past the monk's line, slashing has 5 chances in 11, piercing 6/11
  // of 10/11, or about 50 percent, and ranged the last 5 percent or so.
  if (Random(11) <= 5) return getWeapon(level, WeaponType::Slashing);
  return getWeapon(level, Random(11) <= 10 ? WeaponType::Piercing : WeaponType::Ranged);
}

ItemId adventurerArmor(int level) {
  return getArmor(level, oneIn(4) ? ArmorClass::Chain : ArmorClass::Leather);
}

ItemId clericWeapon(int level) {
  return getWeapon(level, oneIn(4) ? WeaponType::Slashing : WeaponType::Crushing);
}

constexpr RollBand<ItemMaker> kWarriorLoot[] = {
    {39, kAnyWeapon}, {79, warriorArmor}, {94, getShield}, {100, getRandomMiscItem}};
constexpr RollBand<ItemMaker> kMageLoot[] = {
    {34, getMageStaff}, {69, getRobes}, {100, getRandomMiscItem}};
constexpr RollBand<ItemMaker> kClericLoot[] = {{34, clericWeapon},
                                               {49, getHolySymbol},
                                               {54, getShield},
                                               {79, kAnyArmor},
                                               {100, getRandomMiscItem}};
constexpr RollBand<ItemMaker> kAdventurerLoot[] = {
    {39, adventurerWeapon}, {79, adventurerArmor}, {84, getShield}, {100, getRandomMiscItem}};

// The values must stay consecutive from zero, because rollBaseClass casts a number from 0 to 3 to
// this type.
enum class BaseClass { Warrior, Mage, Cleric, Adventurer };

// Each as likely as the player has levels in it.
BaseClass rollBaseClass() {
  const int warriors = getBaseClassLevel("warrior");
  // The running sums serve as limits. With 3 warrior levels and 1 cleric level they are 3, 3, 4
  // and 4: rolls 1 to 3 give Warrior, 4 gives Cleric, and a class without levels has a band of no
  // width.
  const int mages = warriors + getBaseClassLevel("mage");
  const int clerics = mages + getBaseClassLevel("cleric");
  const int total = clerics + getBaseClassLevel("adventurer");
  // With no levels at all there is no range to roll on, so the four classes get even chances.
  if (total == 0) return static_cast<BaseClass>(Random(4) - 1);
  const RollBand<BaseClass> odds[] = {{warriors, BaseClass::Warrior},
                                      {mages, BaseClass::Mage},
                                      {clerics, BaseClass::Cleric},
                                      {total, BaseClass::Adventurer}};
  return rollOn(odds);
}

constexpr RollBand<ItemMaker> kMainLoot[] = {
    {3, kManastone},         {4, kRune},           {30, getWandScrollPotion},
    {55, getRandomMiscItem}, {80, getClassItem},   {96, getArmorWeaponShield},
    {98, kHealingPotion},    {100, kPortalScroll},
};
constexpr RollBand<ItemMaker> kShallowMinorLoot[] = {
    {50, kHealingPotion}, {60, kPortalScroll}, {70, getScroll}, {80, getPotion},
    {87, kAnyWeapon},     {94, kAnyArmor},     {97, getRobes},  {100, getShield},
};
constexpr RollBand<ItemMaker> kDeepMinorLoot[] = {
    {40, kHealingPotion}, {45, kWand}, {60, getScroll}, {85, getPotion}, {100, getRandomMiscItem}};

constexpr RollBand<ItemMaker> kCombatStock[] = {
    {40, kAnyWeapon}, {80, kAnyArmor}, {100, getShield}};
constexpr RollBand<ItemMaker> kMagicStock[] = {
    {1, kManastone}, {2, kBook},      {10, getHolySymbol}, {30, getMageStaff},    {50, getRobes},
    {60, kWand},     {75, getScroll}, {90, getPotion},     {100, kHealingPotion},
};

// Now and then a store has something well beyond the character's level.
ItemId makeStockItem(ItemMaker make) {
  const int level = getStat("level");
  const int roll = Random(100);
  // Ten percent of the stock is five levels up and another two percent is of level 6 to 20
  // whatever the character's level, so it can also fall below it. The other 88 percent is at the
  // character's level.
  if (roll <= 10) return make(level + 5);
  if (roll <= 12) return make(5 + Random(15));
  return make(level);
}

}  // namespace

ItemId getRandomItem(int level) {
  // The two extra levels reach whatever the roll picks, getClassItem and its own tables included.
  return rollOn(kMainLoot)(game.qv2_action ? level + 2 : level);
}

ItemId getRandomMinorItem(int level) {
  // Below level 3 the minor loot can still be a weapon, armor, robes or a shield; from level 3
  // those bands give way to wands and misc items.
  return (level < 3 ? rollOn(kShallowMinorLoot) : rollOn(kDeepMinorLoot))(level);
}

ItemId getClassItem(int level) {
  switch (rollBaseClass()) {
    case BaseClass::Warrior: return rollOn(kWarriorLoot)(level);
    case BaseClass::Mage: return rollOn(kMageLoot)(level);
    case BaseClass::Cleric: return rollOn(kClericLoot)(level);
    case BaseClass::Adventurer: break;
  }
  return rollOn(kAdventurerLoot)(level);
}

ItemId getCombatStoreItem() {
  // The kind is rolled before the level, so a jump in level leaves the odds of each kind alone.
  return makeStockItem(rollOn(kCombatStock));
}

ItemId getMagicStoreItem() {
  return makeStockItem(rollOn(kMagicStock));
}

}  // namespace hollowmere
