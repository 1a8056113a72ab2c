/*
 * Judges a running game and its save, and throws a Fault at the first thing that is wrong.
 * checkSave compares the database with itself and, while an area is in play, with the game in
 * memory. For a kill, testify records what was known beforehand, and launchAfterKill launches
 * again and holds the save against that record. The save may be ahead of the testimony but not
 * behind it, so counts and fog are compared as lower limits.
 */
#include "soak/checks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/magic/pets.h"
#include "shell/helpers/text.h"
#include "shell/store/level_cache.h"
#include "shell/store/map_rows.h"
#include "shell/store/player_row.h"
#include "shell/store/stats.h"
#include "shell/store/visit.h"
#include "soak/fault.h"
#include "soak/staging.h"
#include "support/save_checks.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere::soak {
namespace {

// How the traces begin that the game prints when it works around damage.
constexpr std::string_view kRepairTraces[] = {"Error", "ERROR", "A=", "Missing"};

// A save need not have every table yet, and a query on an absent one would count as a failed
// statement.
int countRows(std::string_view table) {
  return db().hasTable(table) ? getSQLCount(table) : 0;
}

Sight sightInPlay() {
  Sight sight;
  for (const Pos cell : allCells()) {
    if (isSeen(cell)) sight.see(cell);
  }
  return sight;
}

// As a launch reads the fog rows of the area.
Sight savedSight(AreaId area) {
  Sight sight;
  for (const Row& row : db().query("SELECT row, value FROM dng_fog WHERE level = ?", area)) {
    const std::vector<std::string> flags = explode(row.text("value"), ',');
    // Cells count from 1 and the list from 0: in row 2, "0,0,1,0" marks {2, 3} as seen.
    for (int y = 1; y <= std::ssize(flags); ++y) {
      // Anything but "0" is seen, which includes an empty field.
      if (flags[y - 1] != "0") sight.see({row.integer("row"), y});
    }
  }
  return sight;
}

// Rebuilds the map in memory from the save, which must change nothing.
void checkSaveMatchesPlay() {
  // The player's place and the tick come first, because the fog is then looked up by the area in
  // play.
  const PlayerRow saved = readPlayerRow();
  require(saved.cell == game.adventurer && saved.current_area == game.current_area,
          "the save has the player elsewhere");
  require(saved.combat == game.combat, "the save has another combat tick");
  require(savedSight(game.current_area) == sightInPlay(), "the save has another fog");
  // A copy, since GetDungeonLevel writes over game.DungeonMap. When the two agree, play goes on
  // with an equal map.
  const MapGrid inPlay = game.DungeonMap;
  GetDungeonLevel();
  require(game.DungeonMap == inPlay, "the save has another map");
}

// One there would hide under the player's figure, out of reach of a tap.
void checkNoMonsterUnderThePlayer() {
  for (const CombatantId id : game.lvl_mobs_index) {
    const CombatRecord& mob = combatant(id);
    // The dead may lie there, and the pet belongs there.
    require(!mob.alive || mob.pos != game.adventurer || isPet(id),
            "a monster stands on the player's cell");
  }
}

// Outside a fight nothing moves the pet off the cell on which it is drawn.
void checkPetOnThePlayersCell() {
  // During a fight the pet has a cell of its own, so the rule holds only between fights.
  if (!hasPet() || game.combat > 0) return;
  const CombatRecord* pet = findCombatant(petId());
  require(pet != nullptr && pet->pos == game.adventurer, "the pet stands apart from the player");
}

// Fog never returns.
bool keepsWhatWasSeen(const Testimony& testimony) {
  // A different number of areas built means that the seen cells may belong to a map that is gone,
  // so they are compared only while the count is the same.
  return countRows("area_info") != testimony.builds ||
         savedSight(testimony.area).covers(testimony.seen);
}

// A dead character must stay gone, though a new one with another mark may have a save. A living
// one must still be there with at least the old log and fog, or have left a new score, which shows
// that it died after the testimony.
void checkFate(const Testimony& testimony) {
  if (testimony.character == 0) return;
  if (!testimony.alive) {
    require(!isGameSaved() || characterMark() != testimony.character, "a dead character is back");
  } else if (isGameSaved()) {
    require(characterMark() == testimony.character, "the save holds another character");
    require(countRows("status_messages") >= testimony.logLength, "the save has lost progress");
    require(keepsWhatWasSeen(testimony), "the save has forgotten part of the map");
  } else {
    require(countRows("dng_scores") > testimony.scores, "a character is gone without a death");
  }
}

}  // namespace

void Sight::see(Pos cell) {
  require(cell.x >= 1 && cell.y >= 1 && cell.x <= kSide && cell.y <= kSide,
          "an area is too large for the checks");
  // Each column takes kSide bits: {1, 1} is bit 0 and {2, 3} is bit 64 + 2 = 66. The check above
  // keeps the index inside the set.
  cells_.set(static_cast<std::size_t>((cell.x - 1) * kSide + cell.y - 1));
}

void checkNoComplaints(GameHost& host) {
  // Comes first so that a stopped game is reported by its fatal error and not by a symptom of it.
  require(host.isRunning(), host.fatalError());
  requireNone(host.takeProblems());
  for (const std::string& trace : host.takeTraces()) {
    const auto begins = [&](std::string_view start) { return trace.starts_with(start); };
    require(std::ranges::none_of(kRepairTraces, begins), "the game traced: " + trace);
  }
}

void checkSave() {
  // Before the first game there is no area table, and after a death no saved game; neither is a
  // fault.
  if (!db().hasTable("area_data") || !isGameSaved()) return;
  require(!game.pc_is_dead, "a dead character has a saved game");
  require(getStat("c_hp") > 0, "the saved character has no health left");
  require(!hasPet() || findPlacedMob(petId()), "the pet has no row");
  requireNone(itemFaults());
  requireNone(mapFaults());
  // The checks below read the grid and the mob records in memory, which stand for the save only
  // during a visit.
  if (!isVisiting()) return;
  checkSaveMatchesPlay();
  checkNoMonsterUnderThePlayer();
  checkPetOnThePlayersCell();
}

std::optional<Testimony> testify() {
  // A dead character still gives a testimony, for its return is one of the things to look for.
  if (!game.area_loaded && !game.pc_is_dead) return std::nullopt;
  return Testimony{.character = characterMark(),
                   .alive = !game.pc_is_dead,
                   .logLength = countRows("status_messages"),
                   .scores = countRows("dng_scores"),
                   .area = game.current_area,
                   .builds = countRows("area_info"),
                   .seen = sightInPlay()};
}

void launchAfterKill(GameHost& host, const Testimony& testimony) {
  host.launch();
  checkNoComplaints(host);
  // SQLite answers with the single word "ok" when the file is intact, and otherwise describes the
  // damage.
  const std::string integrity = db().value("PRAGMA integrity_check").toText();
  require(integrity == "ok", "integrity check: " + integrity);
  // The save is examined before the timers below run, so that the game cannot first move on from
  // what the kill left.
  checkSave();
  checkFate(testimony);

  while (host.texts().empty() && host.runNextTimer()) continue;
  // The first texts have to be up before their absence or presence says anything about the launch.
  require(!host.showsText("Error"), "the launch shows: " + host.screenText());
  checkNoComplaints(host);
}

}  // namespace hollowmere::soak
