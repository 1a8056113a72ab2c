/*
 * Turns the state of the game into counts of events. Each look takes a snapshot, compares it with
 * the one before, adds the differences to the shared Tally and keeps the new snapshot for next
 * time. What happens and is undone between two looks goes unseen.
 */
#include "soak/tally.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "combat/magic/pets.h"
#include "items/trade/store.h"
#include "shell/store/game_state.h"
#include "shell/store/stats.h"
#include "soak/staging.h"

namespace hollowmere::soak {
namespace {

// In the order of Event.
constexpr std::string_view kEventNames[] = {
    "steps",         "relaunches",     "kills",     "ways back to the map",  "characters",
    "fights",        "monsters slain", "pets",      "changes of area",       "purchases",
    "items crafted", "deaths",         "victories", "moves under a question"};
// The names are matched to events by position, so a missing or surplus one must not compile.
static_assert(std::size(kEventNames) == static_cast<std::size_t>(Event::Count));

int itemsInStock() {
  return static_cast<int>(storeStock(StockKind::Combat).size() +
                          storeStock(StockKind::Magic).size());
}

}  // namespace

std::string Tally::summary() const {
  std::vector<std::string> counts;
  for (const std::string_view name : kEventNames) {
    // The number of finished entries doubles as the index of the next event.
    const std::int64_t count = counts_[counts.size()];
    counts.push_back(fmt::format("{} {}", count, name));
  }
  return fmt::format("{}", fmt::join(counts, ", "));
}

void EventSpotter::look(Tally& tally) {
  // Without a loaded area or a dead player the old snapshot stays, and the next look compares
  // across the gap.
  if (!game.area_loaded && !game.pc_is_dead) return;
  const Snapshot now{.character = characterMark(),
                     .fighting = game.combat > 0,
                     .kills = getStat("kills"),
                     .pet = petId(),
                     .area = game.current_area,
                     .stock = itemsInStock(),
                     .crafted = game.craft_item_id,
                     .dead = game.pc_is_dead,
                     .difficulty = getStat("difficulty")};
  // A new mark makes the old figures meaningless, so they are only replaced.
  if (now.character == last_.character) {
    tally.add(Event::Fight, now.fighting && !last_.fighting);
    tally.add(Event::MonsterSlain, now.kills - last_.kills);
    tally.add(Event::Pet, hasPet() && now.pet != last_.pet);
    tally.add(Event::AreaChange, now.area != last_.area);
    // Stock falling from 12 to 11 is a purchase; a refill to 20 is not.
    tally.add(Event::Purchase, now.stock == last_.stock - 1);
    tally.add(Event::CraftedItem, now.crafted > last_.crafted);
    tally.add(Event::Death, now.dead && !last_.dead);
    tally.add(Event::Victory, now.difficulty > last_.difficulty);
  }
  last_ = now;
}

}  // namespace hollowmere::soak
