// What happens to the map after a walk: the tests of whether it hangs together, the small repair
// that opens single walls where it does not, and the passes that finish an accepted map.
#pragma once

namespace hollowmere {

// True when every cell that is neither rock nor wall touches the centre's region, diagonals
// included. Each of up to eleven failed checks opens one wall.
bool DungeonFix();

// True when the player can get from the centre to every cell that can be stood on. Unlike
// DungeonFix this goes round dressing that is in the way, and round blocked stairs.
bool isWalkableThroughout();

// Unset rock becomes wall.
void fixDungeonWalls();
// A door that does not stand between two walls becomes floor.
void fixDungeonOddities();
void clearDungeonDoors();

}  // namespace hollowmere
