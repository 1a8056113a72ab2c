/*
 * Empties containers in two stages: the gold is moved to the player at once, then the remaining
 * items go to the chest screen. Both ways of opening, by bumping and by stepping on, meet in
 * chestContents.
 */
#include "explore/events/looting.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

#include "combat/fight/clock.h"
#include "explore/view/map_view.h"
#include "items/screens/chest_screen.h"
#include "screen/endings/scores.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"
#include "world/chests.h"

namespace hollowmere {
namespace {

void lootChestGold(SpecialId chest) {
  const std::int64_t gold = getChestGold(chest);
  if (gold == 0) return;
  // Set to 0 first, so a second look finds no gold and pays nothing.
  setChestGold(chest, 0);
  status(fmt::format("You loot {} gold {}.", gold, gold == 1 ? "piece" : "pieces"), Colour::Gold);
  raiseStat("gold", gold);
  // A tenth of the gold, rounded to the nearest point: 4 gold gives 0, 5 gives 1, 27 gives 3.
  const std::int64_t points = (gold + 5) / 10;
  if (points > 0) addtoScore(points);
}

}  // namespace

bool isChest(Pos cell) {
  return blockingContainerAt(cell).has_value();
}

void actionChest(Pos cell) {
  std::optional<Special> chest = blockingContainerAt(cell);
  if (!chest) return;
  lootChestGold(chest->id);
  if (!chest->description.empty()) status(chest->description);
  // A low container stops blocking once opened, so the player can step onto its cell afterwards.
  if (chest->block == Block::Low) {
    chest->block = Block::Free;
    chest->description.clear();
  }
  if (!chest->opened) {
    chest->opened = true;
    ++chest->special;  // The open image follows the closed one.
  }
  // The changes so far were made to a copy; this writes them back.
  updateSpecial(*chest);
  revealDungeonSpecials(cell);
  chestContents(chest->id);
}

void CheckChests() {
  for (const Special& chest : specialsAt(game.adventurer, SpecialType::Container)) {
    // Forgets earlier takings, so that merely stepping onto an empty container in a fight costs no
    // turn.
    if (game.combat > 0) game.dng_equip_from_chest = false;
    chestContents(chest.id);
  }
}

void chestContents(SpecialId chest, bool slideIn) {
  lootChestGold(chest);
  if (!chestItems(chest).empty()) {
    ShowContainer(chest, slideIn);
    return;
  }
  game.modal = false;
  payForLooting();
}

void payForLooting() {
  if (game.combat > 0 && game.dng_equip_from_chest) skip_pc_turn(true);
}

}  // namespace hollowmere
