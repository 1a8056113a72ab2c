/*
 * Turns a new character into a seasoned one in a single go, and later moves the player next to
 * something worth walking into. stageCharacter draws a row of kStarts, and that row decides the
 * class levels, the power of the gear and the depth. placeBesideSomething picks a goal cell, puts
 * the player on a free neighbour and only returns the direction; taking the step is left to the
 * caller. Choices made here are drawn from the Dice that the caller passes in.
 */
#include "soak/staging.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "combat/classes/experience.h"
#include "combat/classes/held_classes.h"
#include "combat/classes/levelling.h"
#include "combat/fight/combatants.h"
#include "combat/magic/pets.h"
#include "explore/events/looting.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "items/bag.h"
#include "items/equipment.h"
#include "items/loot/consumables.h"
#include "items/loot/item_tables.h"
#include "items/manastones.h"
#include "items/runes.h"
#include "screen/play/panel.h"
#include "shell/store/derived_stats.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/grid.h"
#include "world/placed_mobs.h"
#include "world/specials.h"
#include "world/transition.h"

namespace hollowmere::soak {
namespace {

// EventSpotter compares this number between looks and skips the comparison when it has changed, so
// the sudden levels, area and pet of a staging are not counted as play.
constexpr std::string_view kMarkStat = "soak_mark";

struct Start {
  int shallowest;
  int deepest;
  // A target for getPCLevel(). With 0 the character stays as it was, apart from its mark.
  int classLevels;
};

// The last row stands twice to double its weight in the draw.
constexpr Start kStarts[] = {{0, 0, 0},    {0, 0, 20},   {1, 3, 3},    {4, 12, 10},
                             {13, 30, 20}, {31, 50, 30}, {51, 60, 35}, {51, 60, 35}};

// The newest offers are favoured, since they lead on to the rarer classes.
void gainClassLevels(Dice& dice, int levels) {
  while (getPCLevel() < levels) {
    // Read again on every round, because levels gained in the last run may have opened further
    // classes.
    std::vector<HeldClass> open = heldClasses();
    std::erase_if(open, [](const HeldClass& held) { return held.level >= kMaxClassLevel; });
    if (open.empty()) return;
    const std::string name = dice.oneIn(3) ? open.back().name : dice.pick(open).name;
    // The player's level is checked only between runs, so the character may end a little above the
    // target.
    for (int run = dice.roll(6); run > 0 && getClassLevel(name) < kMaxClassLevel; --run) {
      // The threshold moves with each level, so one level is paid for at a time. A class with 120
      // of 300 XP gets 180; one that already holds 350 gets 0, since a negative amount would take
      // XP away.
      const std::int64_t lacking = xpNeededForClassLevel(getClassLevel(name)) - getClassXP(name);
      bankClassXP(name, std::max<std::int64_t>(lacking, 0));
      checkForNewClassLevels();
    }
  }
}

void giveBelongings(Dice& dice, int power) {
  for (int count = dice.roll(4); count > 0; --count) {
    for (const ItemId gear : {getClassItem(power), getRandomItem(power)}) {
      AddItemToInventory(gear);
      // An empty answer from canEquip means that nothing forbids the item. Gear that is not in the
      // bag after being added is passed over.
      if (isInBag(gear) && canEquip(gear).empty()) wearFromBag(gear);
    }
    // The whole list is drawn up before the first of these items is added.
    for (const ItemId item : {getScroll(power), getPotion(power), getWand(), addRune(),
                              addMagicBook(), getPortalScroll(), addHealingPotion()}) {
      AddItemToInventory(item);
    }
  }
  raiseStat("gold", dice.roll(power * 2000));
  for (const Manastone& stone : manastones()) raiseStat(stone.counter(), dice.roll(power));
}

// Careless play would otherwise end most fights before they have shown much.
void toughen(Dice& dice, int power) {
  // At power 20 the three rolls are roll(800), roll(200) and roll(60).
  raiseStat("base_hp", dice.roll(power * 40));
  raiseStat("stamina_bonus", dice.roll(power * 10));
  raiseStat("str", dice.roll(power * 3));
}

// A way out is known either by the marker of its special or by how its cell string begins, so both
// are looked at.
bool leadsSomewhere(Pos cell) {
  constexpr std::string_view kWays[] = {"SD", "SU", "TD", "PORTAL", "townportal", "qv2_"};
  const std::string_view marker = mapXYSpecial(cell);
  return marker == "store" || marker.starts_with("craft") ||
         std::ranges::any_of(kWays, [&](auto way) { return mapXY(cell).starts_with(way); });
}

std::vector<Pos> chooseAttractions(Dice& dice) {
  const CombatantId boss = getStat("bigbad");
  // The stat need not name a living boss, so the id and then its life are checked before its
  // position is used.
  if (boss > kPlayer && isAlive(boss) && dice.oneIn(2)) return {combatant(boss).pos};

  std::vector<Pos> cells;
  if (game.current_area == kStartArea || dice.oneIn(6)) {
    cells = allCells();
    std::erase_if(cells, [](Pos cell) { return !leadsSomewhere(cell); });
  } else if (dice.oneIn(2)) {
    for (const Special& special : areaSpecials()) cells.push_back(special.at);
  } else {
    for (const CombatantId mob : game.lvl_mobs_index) cells.push_back(combatant(mob).pos);
  }
  return cells;
}

}  // namespace

void stageCharacter(Dice& dice) {
  // Set before the early return, so that an unchanged beginner also gets a mark.
  setStat(kMarkStat, dice.roll(1'000'000'000));
  const Start start = dice.pick(kStarts);
  if (start.classLevels == 0) return;

  const int depth = dice.between(start.shallowest, start.deepest);
  // Gear keeps up with the levels on shallow floors and stops at 50 on deep ones: depth 13 with 20
  // levels gives 20, depth 28 gives 28, and depth 60 with 35 levels gives 50.
  const int power = std::clamp(depth, start.classLevels, 50);
  if (dice.oneIn(6)) setStat("difficulty", 1);
  gainClassLevels(dice, start.classLevels);
  giveBelongings(dice, power);
  if (!dice.oneIn(4)) toughen(dice, power);
  if (dice.oneIn(3)) summonWolf_b();
  // Filled up only now, after levels, gear and toughening have had their effect on the maximum.
  setStat("c_hp", getHP());
  setStat("c_stamina", getStamina());
  refreshPCStats();
  setup_dungeon_panel();
  // The first argument is a distance from the current area: from area 1, depth 13 is asked for as
  // 12.
  if (depth > kStartArea) qv2_createNewDungeonLevel(depth - game.current_area, /*trap=*/depth > 1);
}

int characterMark() {
  return getStat(kMarkStat);
}

// Returns Rest, with the player left in place, when there is no goal or no free cell beside it.
Direction placeBesideSomething(Dice& dice) {
  const std::vector<Pos> attractions = chooseAttractions(dice);
  if (attractions.empty()) return Direction::Rest;
  const Pos goal = dice.pick(attractions);
  std::vector<Pos> places = cellsAround(goal, 1);
  std::erase_if(places, [goal](Pos cell) {
    return cell == goal || !movableXY(cell) || isChest(cell) || getMobXY(cell) > kPlayer;
  });
  if (places.empty()) return Direction::Rest;

  setAdventurerXY(dice.pick(places));
  revealFog();
  revealArea();
  // The place was chosen within one cell of the goal, so the difference is a single step: from (4,
  // 7) to (5, 7) it is (1, 0).
  return directionOfStep(goal - game.adventurer);
}

}  // namespace hollowmere::soak
