/*
 * Rolls gold and finds for chests and corpses and puts them into a container that already has an
 * id. Both entry points wrap that id and a loot power in a Filling: chests use their own power
 * raised by the difficulty, corpses the level of the monster. Tables of roll bands turn a roll
 * into one or more Find values, and Filling::add turns each of those into an item. Corpses first
 * go through treasureKindOf, which picks the function that fills them.
 */
#include "world/loot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/fight/combatants.h"
#include "combat/skills/monster_list.h"
#include "items/loot/consumables.h"
#include "items/loot/item_tables.h"
#include "items/runes.h"
#include "shell/helpers/random.h"
#include "shell/helpers/text.h"
#include "shell/store/game_state.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "world/chests.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

enum class Find {
  Nothing,
  Item,
  Minor,
  FewMinors,
  ItemOrMinor,
  ClassItem,
  HealingPotion,
  Manastone,
};

// What one line of a loot table yields, in order.
struct Haul {
  // Places left out of a table line become Nothing, because it is the enum's zero value and so has
  // to stay first there.
  Find finds[3] = {};
};

constexpr RollBand<Haul> kChestHauls[] = {
    {10, {}},
    {15, {{Find::FewMinors}}},
    {70, {{Find::Item}}},
    {80, {{Find::Item, Find::HealingPotion}}},
    {85, {{Find::Item, Find::Minor}}},
    {90, {{Find::Item, Find::Minor, Find::ItemOrMinor}}},
    {95, {{Find::Item, Find::Item}}},
    {98, {{Find::Item, Find::Item, Find::Item}}},
    {100, {{Find::Manastone}}},
    {104, {{Find::Item, Find::Manastone}}},
};

// For monsters whose treasure is "item".
constexpr RollBand<Haul> kCarriedHauls[] = {
    {3, {{Find::Item, Find::Item}}},
    {15, {{Find::Item, Find::Minor}}},
    {60, {{Find::Item}}},
    {70, {{Find::Minor, Find::Minor}}},
    {100, {{Find::Minor}}},
};

// The one thing that an ordinary monster sometimes carries.
constexpr RollBand<Find> kLuckyFinds[] = {
    {15, Find::Minor}, {50, Find::Item}, {100, Find::ClassItem}};

// By loot power: how many levels a character may be ahead of it and still find anything.
constexpr RollBand<int> kLevelsAhead[] = {{3, 1}, {5, 2}, {19, 3}, {39, 4}};
constexpr int kPowerThatAlwaysFills = 40;

// A container that is being filled at one loot power.
struct Filling {
  SpecialId chest;
  int power;

  void add(Find find) const;
  void add(const Haul& haul) const {
    for (const Find find : haul.finds) add(find);
  }
};

void Filling::add(Find find) const {
  switch (find) {
    case Find::Nothing: break;
    case Find::Item: AddItemToChest(chest, getRandomItem(power)); break;
    case Find::Minor: AddItemToChest(chest, getRandomMinorItem(power)); break;
    // Gives one to three minor items: the first is certain, the second comes half the time, the
    // third one time in three.
    case Find::FewMinors:
      add(Find::Minor);
      if (oneIn(2)) add(Find::Minor);
      if (Random(3) == 2) add(Find::Minor);
      break;
    case Find::ItemOrMinor: add(oneIn(2) ? Find::Item : Find::Minor); break;
    case Find::ClassItem: AddItemToChest(chest, getClassItem(power)); break;
    case Find::HealingPotion: AddItemToChest(chest, addHealingPotion()); break;
    case Find::Manastone: AddItemToChest(chest, getGem()); break;
  }
}

// Adds 15 at difficulty 1, 30 at 2 and 50 at 3, since the deduction stops growing at 2.
int raisedByDifficulty(int power) {
  const int difficulty = getStat("difficulty");
  return power + 20 * difficulty - 5 * std::min(difficulty, 2);
}

bool isBeneathCharacter(int power) {
  // The first test also keeps powers of 40 and more away from the table, which ends at 39. At
  // power 4 the allowance is 2, so level 6 still finds something and level 7 does not.
  return power < kPowerThatAlwaysFills && getStat("level") > power + bandOf(kLevelsAhead, power);
}

int rollChestGold(int power) {
  int gold = Random(20) + 5;
  // The dice shrink at power 11: ten dice of ten at power 10 give up to 100, eleven dice of five
  // up to 55.
  gold += rollDice(power, power < 11 ? 10 : 5);
  return game.qv2_action ? gold + gold / 10 : gold;
}

// The weakest chests often hold gold alone.
int rollForChestHaul(int power) {
  // The bonus reaches its limit of 4 at power 20, which makes 104 the highest roll and the last
  // bound of kChestHauls. Rolls above 100 need at least power 5.
  const int roll = Random(100) + std::min(power / 5, 4);
  const bool goldAlone = power < 2 ? oneIn(2) : power == 2 && Random(3) == 2;
  // A 1 falls in the first band, which yields nothing, so only the gold remains.
  return goldAlone ? 1 : roll;
}

int getMobGold(int level) {
  const int coins = Random(6);
  const int luck = Random(100);
  if (luck <= 5) return coins + Random(50) + 50;
  if (luck <= 15) return coins + Random(50);
  // The added 1 keeps the range above zero for a monster of level 0; at level 9 this gives up to
  // 20 more coins.
  if (luck <= 49) return coins + Random((level + 1) * 2);
  if (luck <= 59) return coins + rollDice(level, 10);
  return coins;
}

void getMobChestContents(Filling corpse) {
  corpse.add(rollOn(kLuckyFinds));
}

void addOrdinaryTreasure(Filling corpse) {
  setChestGold(corpse.chest, getMobGold(corpse.power));
  // Starts at 10 percent and gains one for every five levels: 16 at level 30, and no more than 25
  // from level 75 on.
  if (chance(std::min(10 + corpse.power / 5, 25))) getMobChestContents(corpse);
}

// `kind` is "rune-" and the rune's name.
void addRuneTreasure(Filling corpse, std::string_view kind) {
  setChestGold(corpse.chest, getMobGold(corpse.power));
  const int manastonePercent = corpse.power / 6 + 1;
  // The rune is tried first, and the manastone only when that fails, so a corpse gets at most one
  // of the two. A kind without a name after the dash still yields a rune, from addRune without an
  // argument.
  if (Random(25) == 4) {
    const std::vector<std::string> parts = explode(kind, '-');
    AddItemToChest(corpse.chest, parts.size() > 1 ? addRune(parts[1]) : addRune());
  } else if (chance(manastonePercent)) {
    corpse.add(Find::Manastone);
  }
}

void addGemTreasure(Filling corpse) {
  // This kind sets no gold, and most such corpses get nothing from here.
  if (Random(10) == 7) {
    corpse.add(Find::Manastone);
  } else if (Random(25) == 7) {
    AddItemToChest(corpse.chest, addRune());
  }
}

void addItemTreasure(Filling corpse) {
  setChestGold(corpse.chest, getMobGold(corpse.power));
  corpse.add(rollOn(kCarriedHauls));
}

void addBossTreasure(Filling corpse) {
  setChestGold(corpse.chest, 1 + rollDice(corpse.power, 10));
  corpse.add(Find::Item);
  // Nine percent get a second find, and nine percent of those finds are minor items.
  if (chance(9)) corpse.add(chance(9) ? Find::Minor : Find::Item);
}

// The leader of a themed group carries more than others of its kind.
std::string treasureKindOf(CombatantId mob) {
  const std::string& kind = monsterOf(mob).treasure;
  // The setting holds the id that dng_spawn_mob stored for the level's leader. A leader without a
  // listed treasure gets a single find, one with any listed kind the boss treasure in its place.
  if (getSetting("leader") != mob) return kind;
  return kind.empty() ? "itemonly" : "boss";
}

}  // namespace

void getChestContents(SpecialId chest, int power, bool force) {
  const Filling filling{chest, raisedByDifficulty(power)};
  // The test uses the raised power and comes before the gold, so a chest that fails it gets
  // neither gold nor items.
  if (!force && isBeneathCharacter(filling.power)) return;
  setChestGold(chest, rollChestGold(filling.power));
  filling.add(bandOf(kChestHauls, rollForChestHaul(filling.power)));
}

// A treasure kind that matches no branch leaves the corpse without gold or items.
void getMobTreasure(CombatantId mob, SpecialId chest) {
  const Filling corpse{chest, getMobLevel(mob)};
  const std::string kind = treasureKindOf(mob);
  if (kind.empty() || kind == "random") {
    addOrdinaryTreasure(corpse);
  } else if (kind.starts_with("rune")) {
    addRuneTreasure(corpse, kind);
  } else if (kind == "gem") {
    addGemTreasure(corpse);
  } else if (kind == "item") {
    addItemTreasure(corpse);
  } else if (kind == "itemonly") {
    corpse.add(chance(49) ? Find::Minor : Find::Item);
  } else if (kind == "boss") {
    addBossTreasure(corpse);
  }
}

}  // namespace hollowmere
