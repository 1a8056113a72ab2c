// The fixture of the play screen's tests: a started game, with ways to bring test content and to
// read a region of the screen.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/game_test.h"

namespace hollowmere {

class ScreenTest : public GameTest {
 protected:
  void startInArena() {
    startNewGame();
    run([] { enterArena(); });
  }

  // `columns` is the SET clause that tells the skill apart from a free melee strike.
  void defineSkill(std::string_view id, std::string_view columns = "range = 1") {
    addContent(fmt::format(
        "INSERT INTO dng_skills (id, name, skill_type, range, icon) VALUES ('{0}', '{0}', 'melee', "
        "1, 'test.png'); UPDATE dng_skills SET {1} WHERE id = '{0}';",
        id, columns));
    addResource("graphics/skills/test.png", "");
  }

  // A sturdy monster that stays where it is.
  void defineMonster(std::string_view id, std::string_view columns = "speed = 0") {
    addContent(fmt::format(
        "INSERT INTO monsters (monster_id, name, file, level, hp, stamina, attack_delay, speed) "
        "VALUES ('{0}', '{0}', 'test', 1, 500, 10, 10, 0); UPDATE monsters SET {1} WHERE "
        "monster_id = '{0}';",
        id, columns));
    addResource("graphics/mobs/test.png", "");
  }

  static CombatantId place(std::string_view kind, Pos offset) {
    return placeMob(kind, game.adventurer + offset);
  }

  void tapCell(Pos offset) {
    tap(game.adventurer_pos +
        Point((offset.x + 0.5) * game.grid_lengthx, (offset.y + 0.5) * game.grid_lengthy));
    settle();
  }

  void chooseFromMenu(std::string_view row) {
    tap({20, 455});
    settle();
    ASSERT_TRUE(tapButton(row));
  }
};

}  // namespace hollowmere
