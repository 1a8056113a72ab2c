// A new game: the previous one is thrown away, and the character chosen on the creation screens
// gets its stats, classes, skills and club and is put into the hamlet.
#pragma once

namespace hollowmere {

void NewDungeon();

}  // namespace hollowmere
