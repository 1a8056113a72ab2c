// The makers of potions, scrolls, wands, books and manastones. Each returns the id of a new item.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

ItemId addHealingPotion();
ItemId addMagicBook();
ItemId getPortalScroll();
ItemId getPotion(int level);
ItemId getScroll(int level);
ItemId getWand();
ItemId getGem();

// Healing potions of older saves name an ability that the game never had.
void renameOldHealingPotions();

}  // namespace hollowmere
