// What must hold of the save between any two callbacks. Each check reads the open save and returns
// one line for every fault it finds.
#pragma once

#include <string>
#include <vector>

namespace hollowmere {

// Every item lies in exactly one place, and no purse is overdrawn.
std::vector<std::string> itemFaults();

// The hamlet and the player's level have all their map and fog, and the player stands on the map.
std::vector<std::string> mapFaults();

}  // namespace hollowmere
