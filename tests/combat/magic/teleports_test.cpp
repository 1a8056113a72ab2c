/*
 * Checks jumps within a fight and journeys between the dungeon and the town. Jumps are steered by
 * a scripted roll that picks from the open cells, and the landing is compared in the combatant,
 * the placed record or the stored player row, which have to agree. Journeys need settle() before
 * the new area can be judged; one test disturbs the game before that.
 */
#include "combat/magic/teleports.h"

#include "combat/magic/magic_test.h"
#include "shell/store/player_row.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

class Teleports : public MagicTest {
 protected:
  // Joins the saved cells and fog of an area into one text, so that a single comparison shows any
  // change.
  static std::string savedRows(AreaId area) {
    return getSQLValue("group_concat(value)", "area_data", "level=?", area).toText() +
           getSQLValue("group_concat(value)", "dng_fog", "level=?", area).toText();
  }
};

TEST_F(Teleports, InAFightTheTargetJumpsToAnOpenCellNearby) {
  const CombatantId mob = fightDummyAt({1, 0});
  setCell(kArenaCentre - Pos{5, 5}, "W-1-0");
  scriptRolls({1});
  castTeleport(kPlayer);
  // The corner at -5, -5 is a wall, so the first roll falls to the next cell down the same column.
  EXPECT_EQ(readPlayerRow().cell, (kArenaCentre - Pos{5, 4}));

  scriptRolls({81});
  castTeleport(mob);
  EXPECT_EQ(combatant(mob).pos, (kArenaCentre + Pos{5, 4}));
  EXPECT_EQ(findPlacedMob(mob)->at, combatant(mob).pos);
}

TEST_F(Teleports, NoMonsterAndThePlayerComeDownOnOneCell) {
  const CombatantId mob = fightDummyAt({1, 0});
  for (const Pos cell : cellsAround(kArenaCentre, 5)) {
    if (cell != kArenaCentre && cell != kBeside) setMapXY(cell, "W-1-0", /*force=*/true);
  }
  // Of the two cells left, the one more to the left comes first.
  scriptRolls({1});
  castTeleport(mob);
  // Were the player's cell open to the mob, roll 1 would have given the centre. In the same way
  // roll 2 would put the player on the mob below.
  EXPECT_EQ(combatant(mob).pos, kBeside);
  scriptRolls({2});
  castTeleport(kPlayer);
  EXPECT_EQ(game.adventurer, kArenaCentre);

  // As the player's pet, the same mob may now share his cell.
  setStat("pet_id", mob);
  setStatString("pet_icon", monsterOf(mob).file + ".png");
  scriptRolls({1});
  castTeleport(mob, /*blink=*/true);
  EXPECT_EQ(combatant(mob).pos, kArenaCentre);
}

TEST_F(Teleports, APortalLeadsToTownAndBack) {
  spell("portal", "BUFF-0,PORTAL");
  spell("light", "BUFF-9,LEVELBUFF");
  enterArena({.depth = 7});
  setBuff("light", 9);
  magicCombat(kPlayer, kPlayer, "portal");
  settle();
  EXPECT_EQ(game.current_area, kStartArea);
  EXPECT_EQ(game.adventurer, (Pos{10, 10}));
  EXPECT_FALSE(hasBuff("light") || game.modal);

  castTeleport(kPlayer);
  EXPECT_EQ(statusLog().back(), "You cannot create a portal in town.");
  TeleportToDungeon();
  settle();
  EXPECT_EQ(game.current_area, 7);
  EXPECT_EQ(game.adventurer, kArenaCentre);
}

TEST_F(Teleports, NothingOfTheOldAreaActsOrIsSavedOnTheWay) {
  setCell({11, 10}, "D-1-0");
  const std::string hamlet = savedRows(kStartArea);
  const std::string dungeon = savedRows(1);
  // Called before settle() has finished the journey, so the tap and the suspension arrive on the
  // way.
  const auto meddle = [this] {
    const Pos arrival = game.adventurer;
    tap({176, 176});
    suspend();
    resume();
    settle();
    EXPECT_EQ(game.adventurer, arrival);
  };

  run(TeleportToTown);
  meddle();
  run(TeleportToDungeon);
  meddle();
  EXPECT_EQ(savedRows(kStartArea), hamlet);
  EXPECT_EQ(savedRows(1), dungeon);
}

TEST_F(Teleports, AWinnerReturnsToTheStartCellFromAnywhereAndLosesThePortal) {
  // The second pass starts in the hamlet, where the first one ended.
  for (const std::string_view from : {"the dungeon", "the hamlet"}) {
    setStat("portal_x", 5);
    setStat("winning", 1);
    PCWinTeleportToTown();
    settle();
    EXPECT_EQ(readPlayerRow().current_area, kStartArea) << from;
    EXPECT_EQ(readPlayerRow().cell, (Pos{10, 9})) << from;
    EXPECT_EQ(getStat("winning"), 0) << from;
    TeleportToDungeon();
    EXPECT_EQ(statusLog().back(), "The portal went nowhere.") << from;
  }
}

}  // namespace
}  // namespace hollowmere
