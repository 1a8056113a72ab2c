// The automatic player at the store: it sells what it has no use for, and buys better gear and the
// scroll that will bring it back.
#pragma once

#include "bot/careers.h"
#include "bot/finger.h"
#include "bot/pack.h"

namespace hollowmere::bot {

// The store has new stock, and there is money to spend on it.
bool isShoppingWorthwhile();

// Does all its business in the open store, and leaves.
void shop(Finger& finger, Pack& pack, Path path);

}  // namespace hollowmere::bot
