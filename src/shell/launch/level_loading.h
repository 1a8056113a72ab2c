// The road by which a saved area gets on the screen, and the screens that announce long work.
#pragma once

#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

// How long a screen stands before the work that it announces begins.
inline constexpr int kAnnouncementDelay = 50;

struct Announcement {
  std::string_view title;
  double size = 24;
  Rgba colour{255, 255, 0};
  double top = 200;
  bool logo = true;
  std::string_view body;
};

// Sets the modal flag and covers the screen. Whatever screen was up goes: a question answered over
// it may have started the work, and none of its buttons may act while the work is under way.
void announce(const Announcement& announcement);

// Shows "Loading Area" and then loads the current area around the player's cell.
void loadDungeonLevel();
void finishLoadingLevel();
// Reads the current area's size, map and fog from the save.
void loadAreaMap();
// Puts the area whose map is in memory on the screen, and begins the visit.
void showArea();

// Builds a fresh start area and puts the player on its start cell, on the screen.
void setupInitialArea();

}  // namespace hollowmere
