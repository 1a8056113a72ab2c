/*
 * Drives the player's turn through taps on the map and on the pad, and checks what each tap
 * becomes: a step, an opened door, a strike, a rush, a spell or a refusal. A tap acts at once, and
 * settle() then lets the rest of the turn play out, so checks made before settle() cover the
 * immediate effect and those after it the finished turn. The chosen ability in game.active_ability
 * decides how a tap is read, and game.combat is both the fight's clock and, at 0, the sign that
 * there is no fight.
 */
#include "explore/turns.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/fight/combatants.h"
#include "combat/fight/roster.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/explore_fixture.h"
#include "explore/map_taps.h"
#include "screen/abilities/ability_bar.h"
#include "screen/play/toggles.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/player_row.h"
#include "shell/store/stats.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

class TurnTest : public ExploreTest {
 protected:
  // The window with a letter for the direction of each cell.
  static std::vector<std::string> wedges() {
    std::vector<std::string> rows;
    for (int row = 1; row <= game.grid_height; ++row) {
      rows.emplace_back();
      for (int column = 1; column <= game.grid_width; ++column) {
        // The Direction's number is the index into this string, so the letters rely on the order
        // of the enumerators. The dot at 0 is the player's own cell; q, e, z and c are the
        // diagonals, placed as on a keyboard around him. Reordering Direction would garble every
        // expected row.
        rows.back() += ".UDLReqcz"[static_cast<int>(getButtonFromXY(column, row))];
      }
    }
    return rows;
  }

  void startFightAtADistance() {
    startInArena();
    // Five cells away, the sentry keeps the fight going while leaving free the neighbouring cells
    // that the tests tap.
    inCombatCheck(placeMob("t_sentry", near(0, 5)));
  }

  // How far the combat clock runs on after a tap on a neighbouring cell.
  int ticksOfTap(Direction direction) {
    // The clock is read again only after settle(), when the turn is over. The difference has
    // meaning only while a fight runs, since the clock stands at 0 outside one.
    const int before = game.combat;
    tapCell(move_to_xy(direction));
    settle();
    return game.combat - before;
  }
};

TEST_F(TurnTest, MapTapsFallIntoWedgesAtBothCellSizes) {
  profile = DeviceProfile::IPad;
  launch();
  // Ten columns by eleven rows with the player at column 5, row 6, so there is one more column to
  // his right than to his left.
  EXPECT_THAT(wedges(), testing::ElementsAre("qqqUUUeeee", "qqqUUUeeee", "qqqUUUeeee", "qqqUUUeeee",
                                             "LLLqUeRRRR", "LLLL.RRRRR", "LLLzDcRRRR", "zzzDDDcccc",
                                             "zzzDDDcccc", "zzzDDDcccc", "zzzDDDcccc"));
  setViewExpanded(true);
  // Thirteen columns by fourteen rows with the player at column 7, row 7. The wedges keep their
  // shape but widen with distance: U covers one cell just above him and five in the top row.
  EXPECT_THAT(wedges(), testing::ElementsAre("qqqqUUUUUeeee", "qqqqUUUUUeeee", "qqqqUUUUUeeee",
                                             "qqqqqUUUeeeee", "LLLqqUUUeeRRR", "LLLLLqUeRRRRR",
                                             "LLLLLL.RRRRRR", "LLLLLzDcRRRRR", "LLLzzDDDccRRR",
                                             "zzzzzDDDccccc", "zzzzDDDDDcccc", "zzzzDDDDDcccc",
                                             "zzzzDDDDDcccc", "zzzzDDDDDcccc"));
}

TEST_F(TurnTest, AStepIsSavedAtOnceAndBreaksGuardAndFeign) {
  startInArena();
  setBuff("t_guard", 50);
  setBuff("t_feign", 50);
  rest();
  EXPECT_TRUE(hasBuff("t_guard") && hasBuff("t_feign"));

  game.active_ability = "t_costly";
  tapPad(Direction::DownLeft);
  EXPECT_EQ(game.adventurer, (kArenaCentre + Pos{-1, 1}));
  // The position is held in three places, the game state, the stored row and the roster, and all
  // must agree. No settle() comes first, so the tap itself has to have written the row.
  EXPECT_EQ(readPlayerRow().cell, game.adventurer);
  EXPECT_EQ(combatant(kPlayer).pos, game.adventurer);
  EXPECT_FALSE(hasBuff("t_guard") || hasBuff("t_feign"));
  EXPECT_EQ(game.active_ability, "");
}

TEST_F(TurnTest, ADoorOpensWithoutAStepAndStaysOpen) {
  // The arena starts unseen so that the check on near(4, 0), three cells beyond the door, proves
  // that opening it reveals what lies behind.
  startInArena({.seen = false});
  setCell(near(1, 0), "D");
  tapPad(Direction::Right);
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_EQ(statusLog().back(), "You open the door.");
  EXPECT_TRUE(isSeen(near(4, 0)));
  EXPECT_TRUE(showsImage("graphics/tiles/dng_door_open2.png"));

  killAndRelaunch();
  settle();
  // Had the relaunch closed the door, this tap would open it again without a step, and the player
  // would not be standing on the "OD" cell.
  tapPad(Direction::Right);
  EXPECT_EQ(mapXY(game.adventurer), "OD");
}

TEST_F(TurnTest, BlockedStairsAreReportedOnApproachAndOnTheBumpWhichStillEndsARound) {
  startInArena();
  setCell(near(0, -2), "SB1-1");
  tapPad(Direction::Up);
  // Health is lowered only after the first tap, so any gain must come from the round that the bump
  // ends.
  setStat("c_hp", 1);
  tapPad(Direction::Up);
  EXPECT_EQ(timesLogged("These stairs are blocked."), 2);
  EXPECT_GT(getStat("c_hp"), 1);
}

TEST_F(TurnTest, InCombatEveryMoveCostsATurnButOnlyAFreeRestGivesEnergy) {
  startFightAtADistance();
  setCell(near(0, -1), "W-1");
  setCell(near(-1, 0), "D");
  // Energy is emptied before each tap, so what is read afterwards was gained in that turn alone.
  // Every tap must cost 10 ticks, whether or not it achieves anything.
  const auto energyAfter = [this](Direction direction) {
    setStat("c_stamina", 0);
    EXPECT_EQ(ticksOfTap(direction), 10);
    return getStat("c_stamina");
  };
  // Bumping the wall counts as a rest and gives energy; opening the door on the left, or pulling
  // against t_root, uses up the turn and gives none.
  EXPECT_GT(energyAfter(Direction::Up), 0);
  EXPECT_GT(energyAfter(Direction::Rest), 0);
  EXPECT_EQ(energyAfter(Direction::Left), 0);

  setBuff("t_root", 50);
  EXPECT_EQ(energyAfter(Direction::Right), 0);
  EXPECT_EQ(game.adventurer, kArenaCentre);
}

TEST_F(TurnTest, AStepTowardsAMonsterIsAStrike) {
  startInArena();
  const CombatantId mob = placeMob("t_post", near(1, 1));
  tapPad(Direction::DownRight);
  settle();
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_TRUE(isMobInCombat(mob));
  EXPECT_EQ(game.pc_last_target, mob);
}

TEST_F(TurnTest, ARushLandsOnTheFirstOpenCellAndAllowsNoTapBeforeItsStrike) {
  startInArena();
  // near() follows the player, so the landing cell is worked out before the rush moves him.
  const Pos landing = near(2, 1);
  const CombatantId mob = placeMob("t_post", near(2, 2));
  // The wall takes the cell on the straight line to the target, which leaves near(2, 1) as the
  // landing.
  setCell(near(1, 1), "W-1");
  game.active_ability = "t_rush";
  tapCell(near(2, 2));
  // Tapped before settle(), while the strike is still to come. If it were obeyed, the player would
  // have left the landing cell.
  tapPad(Direction::Up);
  EXPECT_EQ(game.adventurer, landing);
  settle();
  EXPECT_LT(combatant(mob).chp, combatant(mob).hp);
  EXPECT_FALSE(game.modal);
}

TEST_F(TurnTest, ARushWithNowhereToLandIsRefused) {
  startInArena();
  placeMob("t_post", near(2, 0));
  // The monster and the two walls block three cells beside the target. Others, such as near(1, 1),
  // are not blocked here, so the refusal also shows that a rush tries only some of the cells
  // around its target.
  placeMob("t_post", near(1, 0));
  setCell(near(1, -1), "W-1");
  setCell(near(2, 1), "W-1");
  game.active_ability = "t_rush";
  tapCell(near(2, 0));
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_EQ(statusLog().back(), "You cannot use t_rush on that target.");
}

TEST_F(TurnTest, ASpellActsOnlyOnATapOnAValidTarget) {
  startInArena();
  seedRandom(1);  // Rolls on which neither spell fails.
  const CombatantId inRange = placeMob("t_post", near(3, 0));
  placeMob("t_post", near(-4, 0));
  placeMob("t_post", near(0, 2));
  setCell(near(0, 1), "W-1");
  const auto cast = [this](std::string_view spell, Pos cell) {
    game.active_ability = spell;
    tapCell(cell);
    settle();
  };
  // Four taps that must do nothing: a ward aimed away from the player, a bolt four cells off, a
  // bolt at a monster behind the wall, and a blast four cells off. None may turn into a step
  // either.
  cast("t_ward", near(1, 0));
  cast("t_bolt", near(-4, 0));
  cast("t_bolt", near(0, 2));
  cast("t_blast", near(0, -4));
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_EQ(game.combat, 0);
  EXPECT_FALSE(hasBuff("t_ward"));

  cast("t_ward", game.adventurer);
  EXPECT_TRUE(hasBuff("t_ward"));

  cast("t_bolt", near(3, 0));
  const int afterBolt = combatant(inRange).chp;
  EXPECT_LT(afterBolt, combatant(inRange).hp);
  // Aimed at the empty cell next to the monster, so the damage shows that the blast covers an
  // area. It is measured from afterBolt, not from full health.
  cast("t_blast", near(3, 1));
  EXPECT_LT(combatant(inRange).chp, afterBolt);
}

TEST_F(TurnTest, AGroundSpellLandsWhereverItIsTappedInSightButIsFramedOnlyBeyondItsArea) {
  startInArena();
  addSkill("plague");
  setCell(near(0, 2), "W-1");  // Hides the cells beyond it.
  const Pos fogged = near(-3, 0);
  // Positions count from 1 and the fog array from 0, hence the subtraction; false means not yet
  // uncovered.
  game.DungeonFog[fogged.x - 1][fogged.y - 1] = false;
  const auto isFramed = [](Pos cell) {
    // A frame is known only by its shape and place: one unit narrower than a cell and centred on
    // it to within one unit.
    const Point centre = getDrawXY(cell) + Point{game.grid_lengthx / 2, game.grid_lengthy / 2};
    return std::ranges::any_of(game.DungeonAbilities.children(), [&](const Node& frame) {
      return frame.width() == game.grid_lengthx - 1 &&
             std::abs(frame.position().x - centre.x) < 1 &&
             std::abs(frame.position().y - centre.y) < 1;
    });
  };

  std::vector<Pos> casts;
  for (const Pos cell : cellsAround(game.adventurer, 3)) {
    SCOPED_TRACE(
        fmt::format("tap at {}, {}", cell.x - game.adventurer.x, cell.y - game.adventurer.y));
    // Energy, health and buffs are restored before each tap, so one cast cannot affect the next.
    // Full energy also matters because a cast is recognised below by what it cost.
    setStat("c_stamina", getStamina());
    setStat("c_hp", getHP());
    removeBuffsOf(kPlayer);
    game.active_ability = "plague";
    getAbilityButtons();
    // Read before the tap, since casting ends the choice of spell that the frames belong to.
    const bool framed = isFramed(cell);
    tapCell(cell);
    settle();
    const bool cast = getStat("c_stamina") < getStamina();
    // The frames look only for sight, and so may offer a cell that the fog still hides.
    if (cell != fogged) {
      // Cells within the spell's radius of the player can be cast on but get no frame, so a cast
      // alone does not imply one.
      EXPECT_EQ(framed, cast && getDistance(cell) > areaRadius("plague"));
    }
    EXPECT_EQ(game.combat, 0);
    if (cast) casts.push_back(cell);
  }
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_THAT(casts, testing::IsSupersetOf({game.adventurer, near(1, 0), near(-1, 1), near(3, 0)}));
  EXPECT_THAT(casts, testing::Not(testing::Contains(near(0, 3))));
  EXPECT_THAT(casts, testing::Not(testing::Contains(fogged)));
}

TEST_F(TurnTest, WithASpellChosenAStepTowardsAMonsterCastsIt) {
  startInArena();
  addSkill("plague");
  const CombatantId mob = placeMob("t_post", near(1, 0));
  setStat("c_stamina", 20);
  game.active_ability = "plague";
  tapPad(Direction::Right);
  settle();
  EXPECT_TRUE(isMobInCombat(mob));
  EXPECT_LT(getStat("c_stamina"), 20) << "the plague is paid for";
  // Exactly one use shows that the step cast the spell once and did not repeat it as the turn
  // played out.
  EXPECT_EQ(db().query("SELECT uses FROM skills WHERE id='plague'").front().integer("uses"), 1);
  EXPECT_EQ(game.adventurer, kArenaCentre);
  EXPECT_EQ(game.active_ability, "") << "the turn has come back";
  EXPECT_FALSE(game.modal);
  EXPECT_EQ(game.pc_last_target, mob);
}

}  // namespace
}  // namespace hollowmere
