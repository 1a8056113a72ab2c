// Many runs at once. The game's state is one global record, so each run has a process of its own,
// and a run that crashes takes no other with it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bot/run.h"

namespace hollowmere::bot {

// The runs of the seeds `first` to `last`, in that order. `onFinished` hears of each as it ends.
std::vector<Run> playRuns(std::int64_t first, std::int64_t last, int jobs,
                          const std::function<void(const Run&)>& onFinished);

}  // namespace hollowmere::bot
