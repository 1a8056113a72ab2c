#include "shell/store/visit.h"

#include <utility>

#include "platform/timers.h"
#include "shell/store/game_state.h"
#include "shell/store/map_rows.h"

namespace hollowmere {

void saveUncoveredFog() {
  if (isVisiting()) saveChangedFog();
}

void endVisit() {
  // The commit saves no fog once the visit is over, and until the next area is loaded the save
  // still holds this one, so whatever the callback has uncovered so far is saved now.
  saveUncoveredFog();
  ++game.visit;
  game.area_loaded = false;
}

void beginVisit() {
  // Whatever was started between two visits belongs to neither.
  if (!game.area_loaded) ++game.visit;
  game.area_loaded = true;
}

bool isVisiting() {
  return game.area_loaded && !game.pc_is_dead;
}

std::function<void()> duringThisVisit(std::function<void()> step) {
  return [visit = game.visit, step = std::move(step)] {
    if (game.visit == visit && isVisiting()) step();
  };
}

void afterDuringVisit(double milliseconds, std::function<void()> step) {
  platform::after(milliseconds, duringThisVisit(std::move(step)));
}

}  // namespace hollowmere
