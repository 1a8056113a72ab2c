// A visit lasts from the loading of an area until the player leaves it or dies. Timers cannot be
// cancelled and alerts stay open, so whatever acts on an area later is tied to the visit it began
// in and does nothing once that is over.
#pragma once

#include <functional>

namespace hollowmere {

// The player starts to leave the area: until beginVisit nothing may act on it or save its map. The
// fog that the player has uncovered in it is saved first.
void endVisit();
// The next area is loaded.
void beginVisit();
// A living character stands in a loaded area.
bool isVisiting();
// Saves the fog columns uncovered since they were last written, so that a kill forgets no part of
// the map that was seen. While an area is being left or loaded, the fog in memory is not that
// area's fog, and nothing is written.
void saveUncoveredFog();

// `step`, made to do nothing once the current visit is over.
std::function<void()> duringThisVisit(std::function<void()> step);
// A one-shot timer for such a step.
void afterDuringVisit(double milliseconds, std::function<void()> step);

}  // namespace hollowmere
