// The fixture of the exploration tests: a new character in the arena, with monsters and skills
// whose numbers do not change when the game is balanced.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "explore/direction.h"
#include "explore/position.h"
#include "explore/view/map_view.h"
#include "support/arena.h"
#include "support/game_test.h"
#include "world/specials.h"

namespace hollowmere {

// A test sets its device profile, if it needs one, before it starts the game. The helpers come
// after that, since they read the player's cell, the drawn map and the panel's boxes from the
// running game.
class ExploreTest : public GameTest {
 protected:
  ExploreTest() {
    // Damage is 1 at both ends and the monsters have 500 hit points, so a single hit does not end
    // a fight. Speed and effect set the three monsters apart: t_post has speed 0, and t_sentry has
    // speed 1 but NOMOVE. The images are borrowed from rows that the content already holds, and
    // all three monsters get the same one.
    addContent(R"(
      INSERT INTO monsters (monster_id, name, file, level, hp, stamina, attack_delay, speed,
                            min_damage, max_damage, to_hit, mob_effect, mob_type, mob_group)
      SELECT column1, 'Dummy', (SELECT file FROM monsters), 1, 500, 0, 1000, column2, 1, 1, 0,
             column3, 'nospawn', 'nospawn'
      FROM (VALUES ('t_walker', 1, ''), ('t_post', 0, ''), ('t_sentry', 1, 'NOMOVE'));

      INSERT INTO dng_skills (id, name, skill_type, effect, stamina, delay, range, skill_target,
                              min_damage, max_damage, icon, cast_icon, sound)
      SELECT column1, column1, column2, column3, column4, 10, 3, column5, 1, 1,
             (SELECT icon FROM dng_skills WHERE icon <> ''),
             (SELECT cast_icon FROM dng_skills WHERE cast_icon <> ''), 'none'
      FROM (VALUES ('t_rush', 'melee', 'RUSH,AUTOHIT', 0, 0),
                   ('t_costly', 'melee', '', 9999, 0),
                   ('t_bolt', 'magic', 'AUTOHIT', 0, 0),
                   ('t_blast', 'magic', 'AOE-1', 0, 2),
                   ('t_ward', 'magic', 'BUFF-50', 0, 1),
                   ('t_root', 'magic', 'ROOT', 0, 0),
                   ('t_guard', 'melee', 'GUARD', 0, 1),
                   ('t_stealth', 'melee', 'STEALTH', 0, 1),
                   ('t_feign', 'melee', 'FEIGN', 0, 1),
                   ('t_snare', 'melee', 'SET_TRAP-3', 0, 1));)");
  }

  void startInArena(const Arena& arena = {}, const NewCharacter& character = {}) {
    startNewGame(character);
    enterArena(arena);
  }

  // Counts from where the player stands now, so the same offsets mean another cell after a step. y
  // grows downwards.
  static Pos near(int dx, int dy) { return game.adventurer + Pos{dx, dy}; }

  void tapCell(Pos cell) {
    // getDrawXY gives the cell's upper left corner; half a cell more puts the tap in its middle.
    tap(getDrawXY(cell) + Point{game.grid_lengthx / 2, game.grid_lengthy / 2});
  }
  // Taps the box of the panel or the direction pad with this id.
  void tapPanel(std::string_view id) {
    const auto button = std::ranges::find(game.main_buttons, id, &HitBox::id);
    // A failed assertion leaves only this helper, before the missing box is read; the calling test
    // goes on.
    ASSERT_NE(button, game.main_buttons.end());
    tap(button->box.centre());
  }
  void tapPad(Direction direction) { tapPanel(directionId(direction)); }
  void rest() { tapCell(game.adventurer); }

  static SpecialId placeFixture(Special fixture) {
    fixture.type = SpecialType::Fixture;
    fixture.triggers = std::max(fixture.triggers, 1);
    const SpecialId id = setDungeonSpecial(fixture);
    revealDungeonSpecials(fixture.at);
    return id;
  }

  std::string alertTitle() const { return openAlert() ? openAlert()->title : ""; }
  // Answers the open question with yes and waits until a new area would be loaded.
  void agree() {
    ASSERT_TRUE(answerAlert("YES"));
    wait(400);
  }

  static int timesLogged(std::string_view line) {
    // Compares whole lines, so a part of a message is not counted.
    return static_cast<int>(std::ranges::count(statusLog(), line));
  }
};

}  // namespace hollowmere
