// The bag screen and what its buttons do. Like every action of the item screens, these do nothing
// for an item that is no longer where the button found it.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

// A selection that is not in the bag counts as none.
void ShowInventory(ItemId selected = kNoItem);
void equipItemFromInventory(ItemId item);
// Asks before it destroys the item.
void dropItemCheck(ItemId item);

}  // namespace hollowmere
