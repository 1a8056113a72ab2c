// The ancient book, a gamble: reading it may bring experience, health, a companion or gold, may
// take some of it away, and most often does nothing.
#pragma once

namespace hollowmere {

void castAncientBook();

}  // namespace hollowmere
