// The screen that lists the loot of a chest or corpse, and the two ways of taking it. Both do
// nothing for an item that is not in that chest.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void ShowContainer(int chest, bool slide = true, int page = 1);
void bagItem(int chest, ItemId item);
void equipItemFromChest(int chest, ItemId item);

}  // namespace hollowmere
