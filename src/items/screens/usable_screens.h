// Three sister screens that share one bar: Usable Items, Switch Weapon and Apply Rune. A selection
// that a screen does not list counts as none.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void showUsableItems(ItemId selected = kNoItem);
void showSwitchableWeapons(ItemId selected = kNoItem);
void showRuneInventory(ItemId selected = kNoItem);

// Makes the skill of a usable item of the bag the active ability, to be paid for with a charge.
void useItem(ItemId item);

// Offers the worn items that can take this rune of the bag.
void applyRuneItemChoice(ItemId rune);
void applyRuneToItem(ItemId rune, ItemId item);

// The glint on the player after a rune or a change of weapon.
void animateApplySwitch();

}  // namespace hollowmere
