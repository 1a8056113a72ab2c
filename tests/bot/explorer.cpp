/*
 * Picks the player's next step by describing the goal cells and leaving the route to findRoute,
 * with tolls that steer it around monsters, traps and chests. Every walk passes through walkTo,
 * which refreshes the survey, notes the goal and forgets the last exit. leaveBy then records a new
 * exit if the step reached one, and agreesTo consults it when that cell raises a question.
 */
#include "bot/explorer.h"

#include <algorithm>
#include <utility>

#include "bot/fighting.h"
#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/buff_store.h"
#include "explore/position.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "world/grid.h"
#include "world/spawning.h"
#include "world/specials.h"

namespace hollowmere::bot {
namespace {

// Tolls are weighed against each other: a trap costs as much as five monsters, 30 against 6.
constexpr int kTrapToll = 30;
constexpr int kMonsterToll = 6;
constexpr double kRestedShare = 0.9;

bool isAmong(const std::vector<Pos>& cells, Pos cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

std::vector<Pos> cellsOf(const std::vector<CombatantId>& monsters) {
  std::vector<Pos> cells;
  for (const CombatantId monster : monsters) cells.push_back(combatant(monster).pos);
  return cells;
}

// Monsters that cannot be attacked are no goal, though walkTo still charges a toll for their
// cells.
std::vector<Pos> cellsOfPrey() {
  std::vector<CombatantId> prey = knownMonsters();
  std::erase_if(prey, [](CombatantId monster) { return mobHasEffect(monster, "NOATTACK"); });
  return cellsOf(prey);
}

bool leadsDown(Pos cell) {
  const std::string_view code = mapXY(cell);
  return code.starts_with("SD") || code == "TD" || code == "PORTAL";
}

bool isStore(Pos cell) {
  return mapXYSpecial(cell) == "store";
}

bool isRested() {
  return getStat("c_hp") >= kRestedShare * getHP() &&
         getStat("c_stamina") >= kRestedShare * getStamina();
}

}  // namespace

bool Explorer::closeInOnFoe() {
  std::vector<CombatantId> foes = monstersInCombat();
  std::erase_if(foes, [](CombatantId foe) { return mobHasEffect(foe, "NOATTACK"); });
  // Whoever takes the last step is struck first.
  const bool isOneStepAway =
      std::ranges::any_of(foes, [](CombatantId foe) { return getDistanceToMob(foe) == 2; });
  // The exchange comes first so that the flag is updated on every call. The player waits one turn
  // for the foe to come; if it is still two cells away on the next call, the player takes the step
  // after all.
  if (!std::exchange(hasWaited_, isOneStepAway) && isOneStepAway) {
    finger_.rest();
    return true;
  }
  const std::vector<Pos> cells = cellsOf(foes);
  if (walkTo([&](Pos cell) { return isAmong(cells, cell); })) {
    foeLastSeen_ = goal_;
    return true;
  }
  // The foe may have stepped into the fog.
  if (foeLastSeen_ == game.adventurer) foeLastSeen_.reset();
  return foeLastSeen_ && walkTo([&](Pos cell) { return cell == foeLastSeen_; });
}

// Called in peace, when the chase is over, so the foe's last cell is dropped.
bool Explorer::recover() {
  foeLastSeen_.reset();
  if (isRested()) return false;
  const NoRegenZone zone = game.noregen_xy;
  // Rest is put off until the player is out of the zone. With a radius of 5, a cell at distance 5
  // already counts as outside. Frontier cells are refused, since fog may hide new monsters.
  if (zone.radius > 0 && !hasBuffEffect("DOT")) {
    // The way back is the safe one.
    return walkTo([&](Pos cell) {
      return getDistance(zone.centre, cell) >= zone.radius && !isFrontier(cell);
    });
  }
  finger_.rest();
  return true;
}

bool Explorer::explore() {
  survey();
  // Standing here did not lift the fog, so the cell would beckon for ever. The survey must come
  // first, because on a new visit it clears the dead ends of the last level.
  if (isUnexplored(game.adventurer)) deadEnds_.push_back(game.adventurer);
  const std::vector<Pos> prey = cellsOfPrey();
  const auto beckons = [&](Pos cell) {
    return isAmong(survey_.attractions, cell) || isAmong(prey, cell) || isUnexplored(cell);
  };
  // The stairs are tried only when nothing on this level beckons any more.
  return walkTo(beckons) || leaveBy(leadsDown);
}

bool Explorer::crossHamlet() {
  if (meansToShop() && walkTo(isStore)) return true;
  const std::string_view way = getStat("portal_x") > 0 ? "townportal" : "qv2_entrance";
  return leaveBy([&](Pos cell) { return mapXY(cell) == way; });
}

bool Explorer::agreesTo(std::string_view alertTitle) const {
  // An empty exit_ equals no cell, so a question met by chance on the way is declined, fountains
  // excepted.
  return exit_ == game.adventurer || alertTitle == "Flowing Fountain";
}

// Entering the store renews its stock.
bool Explorer::meansToShop() const {
  return getStat("store_count") < 1 && getStat64("gold") > 0;
}

bool Explorer::isUnexplored(Pos cell) const {
  return isFrontier(cell) && !isAmong(deadEnds_, cell);
}

void Explorer::survey() {
  if (std::exchange(visit_, game.visit) != game.visit) {
    deadEnds_.clear();
    survey_ = {};
  }
  // A kill may leave something behind, so the kill count serves as the sign of change. An emptied
  // survey holds -1 and is always rebuilt.
  if (survey_.kills == getStat("kills")) return;
  survey_ = {.kills = getStat("kills")};
  for (const Special& special : areaSpecials()) {
    survey_.specials.push_back(special.at);
    if (special.type == SpecialType::Container) {
      if (pack_.isWorthOpening(special.id)) {
        survey_.attractions.push_back(special.at);
      } else if (special.block == Block::Solid) {
        survey_.tolls.push_back({special.at, kImpassable});
      }
    } else if (special.triggers > 0 && special.special == kFountainImage) {
      survey_.attractions.push_back(special.at);
    } else if (special.triggers > 0 && !special.hidden) {
      // Only visible traps get a toll, as the player could not know of a hidden one.
      survey_.tolls.push_back({special.at, kTrapToll});
    }
  }
}

bool Explorer::walkTo(const std::function<bool(Pos)>& isGoal) {
  survey();
  std::vector<Toll> tolls = survey_.tolls;
  for (const Pos cell : cellsOf(knownMonsters())) tolls.push_back({cell, kMonsterToll});
  const std::optional<Route> route = findRoute(isGoal, tolls);
  // Reset even when no route is found, so that an old exit cannot answer a later question.
  exit_.reset();
  if (!route) return false;
  goal_ = route->goal;
  finger_.stepTo(route->firstStep);
  // The step may have opened or set off what is there, so the survey has to be made again.
  if (isAmong(survey_.specials, route->firstStep)) survey_ = {};
  return true;
}

bool Explorer::leaveBy(const std::function<bool(Pos)>& isExit) {
  if (!walkTo(isExit)) return false;
  // Tested after the step: an exit still some cells away is not recorded yet.
  if (isExit(game.adventurer)) exit_ = game.adventurer;
  return true;
}

}  // namespace hollowmere::bot
