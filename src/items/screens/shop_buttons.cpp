/*
 * Turns a released button into a call to one of the shop screens. The id is split into a word,
 * which picks the action from a table, and arguments that the action reads by position:
 * "craft4-red-2" calls craftItem4 with "red" and 2. The called function usually draws the next
 * screen, and that screen's buttons come back here.
 */
#include "items/screens/shop_buttons.h"

#include <algorithm>

#include "items/screens/craft_screens.h"
#include "items/screens/shop_pieces.h"
#include "items/screens/store_screens.h"
#include "items/screens/usable_screens.h"
#include "screen/layers.h"
#include "screen/pieces.h"

namespace hollowmere {
namespace {

using Id = const ButtonId&;

// The actions are lambdas that capture nothing, so they convert to plain function pointers and the
// table can be constexpr.
struct ShopAction {
  std::string_view word;
  void (*act)(Id id);
};

// Some ids end in a price, which is never taken on trust: the rules work it out anew.
constexpr ShopAction kActions[] = {
    {"cancel", [](Id) { dismissModal(); }},
    {"craft1", [](Id id) { craftItem1(id.text(1)); }},
    {"craftx", [](Id id) { craftItemX(id.text(1)); }},
    {"craft2", [](Id id) { craftItem2(id.number(1)); }},
    {"craft3", [](Id id) { craftItem3(id.text(1)); }},
    {"craft4", [](Id id) { craftItem4(id.text(1), id.number(2)); }},
    {"makeitem", [](Id) { makeItem(); }},
    {"complete", [](Id) { craftComplete(); }},
    {"buycombat", [](Id) { zt_buy_items(StockKind::Combat); }},
    {"buymagic", [](Id) { zt_buy_items(StockKind::Magic); }},
    {"buyitem1", [](Id id) { zt_buyitem(id.number(1)); }},
    {"buyitem2", [](Id id) { zt_purchaseitem(id.number(1)); }},
    {"sellitems", [](Id) { zt_sellitems(); }},
    {"spage", [](Id id) { zt_sellitems(id.number(1)); }},
    {"isell", [](Id id) { zt_sellItem(id.number(1)); }},
    {"buygems", [](Id) { zt_buy_gems(); }},
    {"buygem1", [](Id id) { zt_buygem(id.text(1)); }},
    {"buygem2", [](Id id) { zt_purchasegem(id.text(1)); }},
    {"sellgems", [](Id) { zt_sell_gems(); }},
    {"igemsell", [](Id id) { end_sellgem(id.text(1)); }},
    {"runeapply", [](Id id) { applyRuneToItem(id.number(1), id.number(2)); }},
};

}  // namespace

void craft_buttons_event(const ButtonEvent& event) {
  // The test against the offered ids drops a release that arrives from a screen already replaced.
  // It also keeps unknown words from being taken for a category below.
  if (event.phase != platform::ButtonPhase::Release || !isOffered(event.id)) return;
  const ButtonId id(event.id);
  const auto* action = std::ranges::find(kActions, id.word(), &ShopAction::word);
  if (action != std::end(kActions)) {
    action->act(id);
  } else {
    // Every other id on offer names a category of the workshop.
    craftItem(id.word());
  }
}

}  // namespace hollowmere
