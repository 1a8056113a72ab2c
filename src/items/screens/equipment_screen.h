// The equipment screen, and the description of one item beside the one worn in its place.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void ShowEquipped();

// The screen that a description was opened from.
enum class DescriptionMode { Chest = 1, Equipment = 3 };

void showItemDescription(ItemId item, DescriptionMode mode);

}  // namespace hollowmere
