// The advice shown while a new adventure is being prepared.
#pragma once

#include <string>

namespace hollowmere {

// One hint, chosen at random.
std::string getHint();

}  // namespace hollowmere
