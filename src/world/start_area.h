// The hamlet, area 0: built from its template at every new game and after an error.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// Where the player stands in a new hamlet.
inline constexpr Pos kStartCell{10, 9};

// Builds, dresses and saves the hamlet, makes it the current area and returns kStartCell.
Pos createStartingArea();

// The highest number among the camp centres ("QC_n_C") of the map; 0 when there are none.
int getMaxAreaCamps();

}  // namespace hollowmere
