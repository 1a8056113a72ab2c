// One seeded game from the main menu to its end, and the record that it leaves.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "bot/bot.h"

namespace hollowmere::bot {

// A winner goes on until it stands on this level of the next difficulty.
inline constexpr int kEncoreDepth = 4;
inline constexpr int kDepthsRecorded = 64;

// Plain bytes, so that it can be handed from one process to another.
struct Run {
  std::int64_t seed = 0;
  Ending ending = Ending::Stuck;
  bool survivedEncore = false;
  int depth = 0;  // Like the level, as of the death or the victory.
  int level = 0;
  int actions = 0;
  std::array<int, kDepthsRecorded> levelOnArrival{};  // 0 also where it never was.
  std::array<char, 160> remark{};                     // The killer, or why it was stuck.

  bool operator==(const Run&) const = default;
};

// A failed statement or a missing file counts as being stuck. `afterAction` may watch the game.
Run playRun(std::int64_t seed, const std::function<void()>& afterAction = {});

}  // namespace hollowmere::bot
