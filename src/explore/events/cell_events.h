// What a cell does when the player steps onto it or rests there: its description, its shop, its
// question, its containers, the monsters that notice, and its traps.
#pragma once

namespace hollowmere {

void moveCheck();

}  // namespace hollowmere
