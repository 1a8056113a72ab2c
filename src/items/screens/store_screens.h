// The screens of the item store and the manastone store, and what their buttons do.
#pragma once

#include <string_view>

#include "items/trade/orders.h"
#include "shell/helpers/types.h"

namespace hollowmere {

void zt_buy_items(StockKind kind);
void zt_buyitem(ItemId item);
void zt_purchaseitem(ItemId item);
void zt_sellitems(int page = 1);
void zt_sellItem(ItemId item);

void zt_buy_gems();
void zt_buygem(std::string_view colour);
void zt_purchasegem(std::string_view colour);
void zt_sell_gems();
void end_sellgem(std::string_view colour);

}  // namespace hollowmere
