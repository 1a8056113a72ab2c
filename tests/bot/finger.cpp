/*
 * Turns decisions into taps on the game host. Panel and ability buttons are looked up by id in the
 * game's current lists of boxes, cells are converted from map to window coordinates, and modal
 * buttons go to the host by id. The host settles after a tap on a box or a cell, so a sequence
 * meets the screen that its last tap opened. An absent target does not stop a sequence; miss()
 * only notes it.
 */
#include "bot/finger.h"

#include <fmt/format.h>

#include <algorithm>

#include "explore/direction.h"
#include "items/screens/item_pieces.h"
#include "screen/abilities/ability_bar.h"

namespace hollowmere::bot {
namespace {

// Counted from 1, like the ids of the cells' boxes.
Pos placeInWindow(Pos cell) {
  // With the player at x 10 and shown in column 5, a cell at x 12 is in column 7.
  return cell - game.adventurer + Pos{game.grid_adv_x, game.grid_adv_y};
}

bool isUnderAbilityBar(Point point) {
  return std::ranges::any_of(game.ability_buttons,
                             [&](const HitBox& button) { return button.box.contains(point); });
}

}  // namespace

bool isInWindow(Pos cell) {
  const Pos place = placeInWindow(cell);
  return place.x >= 1 && place.x <= game.grid_width && place.y >= 1 && place.y <= game.grid_height;
}

void Finger::stepTo(Pos neighbour) {
  pressPanel(directionId(directionOfStep(neighbour - game.adventurer)));
}

void Finger::rest() {
  tapCell(game.adventurer);
}

void Finger::useSkill(std::string_view skill, Pos cell) {
  const auto entry =
      std::ranges::find(game.ability_skills, skill) - game.ability_skills.begin() + 1;
  if (entry > kAbilitiesOnFirstPage && game.ability_button_page == 1) {
    tapBox(game.ability_buttons, "abilities-right");
  }
  tapBox(game.ability_buttons, fmt::format("ability{}", entry));
  tapCell(cell);
}

void Finger::useItem(ItemId item, Pos cell) {
  pressPanel("use");
  selectInGrid("iusable", item);
  press({itemButtonId("useitem", item)});
  tapCell(cell);
}

void Finger::drinkHealingPotion() {
  pressPanel("health_potion");
  tapCell(game.adventurer);
}

void Finger::pressPanel(std::string_view id) {
  tapBox(game.main_buttons, id);
}

void Finger::press(std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) {
    if (!host_.tapButton(id)) miss(id);
    host_.settle();
  }
}

void Finger::pressInList(std::string_view id, std::string_view pager, std::string_view suffix) {
  // The first page shows already, so the first arrow to try leads to page 2. When the arrows run
  // out, press() records `id` as missed.
  for (int page = 2; !host_.hasButton(id); ++page) {
    if (!host_.tapButton(fmt::format("{}-{}{}", pager, page, suffix))) break;
  }
  press({id});
}

void Finger::selectInGrid(std::string_view word, ItemId item) {
  press({itemButtonId(word, item)});
}

void Finger::answer(std::string_view caption) {
  if (!host_.answerAlert(caption)) miss(caption);
  host_.settle();
}

void Finger::tapBox(const std::vector<HitBox>& boxes, std::string_view id) {
  const auto found = std::ranges::find(boxes, id, &HitBox::id);
  if (found == boxes.end()) return miss(id);
  host_.tap(found->box.centre());
  host_.settle();
}

// The ability bar leaves only a sliver of the last column free.
void Finger::tapCell(Pos cell) {
  const Pos place = placeInWindow(cell);
  const Box box{(place.x - 1) * game.grid_lengthx + game.grid_offsetx,
                (place.y - 1) * game.grid_lengthy + game.grid_offsety, game.grid_lengthx,
                game.grid_lengthy};
  const Point middle = box.centre();
  // The middle comes first, then points close to the edges; the first one clear of the bar is
  // tapped.
  for (const double x : {middle.x, box.x + 1, box.x + box.width - 1, box.x + 4}) {
    if (isUnderAbilityBar({x, middle.y})) continue;
    host_.tap({x, middle.y});
    host_.settle();
    return;
  }
  miss("a cell under the ability bar");
}

// Only the first miss is kept, as later ones may merely follow from it.
void Finger::miss(std::string_view what) {
  if (missed_.empty()) missed_ = what;
}

}  // namespace hollowmere::bot
