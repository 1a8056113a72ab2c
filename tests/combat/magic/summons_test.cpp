/*
 * Checks what summoning spells, raised corpses, charms and traps bring into the arena, and on what
 * terms. Most tests add harmless monster kinds and short spells, script the dice, cast, and then
 * read the result from the list of mobs, the pet's stats or the status log. Scripted rolls are
 * used up in order, so a test that changes the number of rolls before a cast also changes what the
 * later ones decide. The fights also check what a refused call still costs.
 */
#include "combat/magic/summons.h"

#include "combat/fight/roster.h"
#include "combat/magic/magic_test.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "explore/map_taps.h"
#include "explore/turns.h"
#include "items/bag.h"
#include "items/loot/consumables.h"
#include "world/chests.h"
#include "world/grid.h"
#include "world/placed_mobs.h"

namespace hollowmere {
namespace {

using Pets = MagicTest;

// The shipped calls of a pet that comes only in peace, as the player taps them on himself.
class PetCalls : public MagicTest {
 protected:
  // The ability has to be chosen before the touch, because the touch on the player's own cell is
  // what uses it.
  void tapOnSelf(std::string_view skill) {
    game.active_ability = skill;
    gridTouch(game.grid_adv_x, game.grid_adv_y);
    settle();
  }
  // The player's skills are the rows with mob_id 0. The skill must have been added first, as
  // front() needs a row.
  static int usesOf(std::string_view skill) {
    return db()
        .query("SELECT uses FROM skills WHERE id=? AND mob_id=0", skill)
        .front()
        .integer("uses");
  }
  static void leaveCorpse(std::string_view monster) {
    setDungeonSpecial(
        {.at = game.adventurer, .special = kCorpseImage, .monster_id = std::string(monster)});
  }
};

class Summons : public MagicTest {
 protected:
  // Reads the end of the list, so at least one mob must be there.
  static std::string newest() { return getMonsterID(game.lvl_mobs_index.back()); }
  // Walls up the 5 by 5 block around the player except for his own cell, which leaves a summon no
  // room within two cells.
  static void wallIn() {
    for (const Pos cell : cellsAround(kArenaCentre, 2)) {
      if (cell != kArenaCentre) setMapXY(cell, "W-1-0", true);
    }
  }
};

TEST_F(Summons, NeedAFreeCellAndPreferTheMiddleColumns) {
  harmlessKind("skeleton14");
  wallIn();
  summonSkeletonLord();
  castSummonChest();
  EXPECT_TRUE(game.lvl_mobs_index.empty());
  EXPECT_EQ(statusLog().back(), "The summon spell fizzled.");

  // Two gaps are opened, one to the left and one straight below. The summon takes the one below,
  // as it lies in the player's own column.
  setCell(kArenaCentre + Pos{-2, 0}, "F-0-0");
  setCell(kArenaCentre + Pos{0, 2}, "F-0-0");
  summonSkeletonLord();
  EXPECT_TRUE(isMobInCombat(getMobXY(kArenaCentre + Pos{0, 2})));
  cloneMob(game.lvl_mobs_index.back());
  // The last entry is now the clone, which has not joined the fight. Had no clone been made, this
  // would still be the summoned lord, who has, and the check would fail.
  EXPECT_FALSE(isMobInCombat(game.lvl_mobs_index.back()));
  EXPECT_EQ(getAdjacentSpace(kArenaCentre), (kArenaCentre + Pos{-2, 0}));
}

TEST_F(Summons, OnlyTheFirstGatedSummonOfAFightIsCertain) {
  harmlessKind("zombie2");
  harmlessKind("zombie3");
  harmlessKind("ghoul4");
  // A 100 passes here only because it is the first summon of the fight. Later the limit lies
  // between 24, which succeeds, and 25, which does not. The last roll then tells the kinds apart:
  // 10 gives ghoul4 and 50 gives zombie3.
  scriptRolls({100, 1, 10});
  summonZombies(kPlayer);
  EXPECT_EQ(newest(), "ghoul4");
  scriptRolls({25});
  summonZombies(kPlayer);
  EXPECT_EQ(getCombatMobsCount(), 1);
  scriptRolls({24, 1, 50});
  summonZombies(kPlayer);
  EXPECT_EQ(newest(), "zombie3");
}

TEST_F(Summons, DrawOrdinaryMonstersFromTheirBand) {
  // Takes the shipped monsters out of the bands, so that the kinds added below are the ones to
  // choose from.
  changeContent("UPDATE monsters SET level = 0");
  harmlessKind("ant2", "level = 2");
  harmlessKind("ghost", "level = 8, mob_type = 'nospawn'");
  harmlessKind("king", "level = 8, named = 'King'");
  harmlessKind("l7", "level = 7");
  harmlessKind("l8", "level = 8");
  harmlessKind("l10", "level = 10");
  harmlessKind("l11", "level = 11");
  harmlessKind("l22", "level = 22");
  harmlessKind("l25", "level = 25");
  harmlessKind("l26", "level = 26");
  game.dng_power = 50;
  const struct {
    void (*summon)();
    std::string_view first;
    // Rolls of 1 and 100 show the two ends of a band. For 12 that is l8 to l10, with l7 and l11
    // just outside, and with the nospawn ghost and the named king passed over although both are of
    // level 8. The random summon does take the ghost. For 18 both rolls give ant2.
    std::string_view last;
  } bands[] = {
      {[] { summonPortal(12, kPlayer); }, "l8", "l10"},
      {[] { summonPortal(18, kPlayer); }, "ant2", "ant2"},
      {trapSummonMob, "l22", "l25"},
      {summonRandomMob, "ghost", "l11"},
  };
  for (const auto& band : bands) {
    for (const int roll : {1, 100}) {
      // Makes this the first summon of the fight again; otherwise the roll of 100 would fail at
      // the gate and newest() would show an earlier mob.
      game.qv2_has_summoned = false;
      game.random.scripted.assign(4, roll);
      band.summon();
      EXPECT_EQ(newest(), roll == 1 ? band.first : band.last);
    }
  }
}

TEST_F(Summons, ATreasureChestLeavesWanderersWhereTheyAre) {
  const CombatantId mob = dummyAt({8, 8});
  // Moves the combatant without its placed record, so a chest that set the mobs back to their
  // recorded cells would be noticed.
  findCombatant(mob)->pos = {2, 2};
  castSummonChest();
  ASSERT_EQ(areaSpecials().size(), 1U);
  EXPECT_EQ(statusLog().back(), "The summon spell was successful.");
  EXPECT_EQ(combatant(mob).pos, (Pos{2, 2}));
}

TEST_F(Pets, AMinionGrowsWithItsSummonerAndReplacesTheLast) {
  spell("call", "BUFF-0,SUMMON_MINION");
  harmlessKind("minion7");
  harmlessKind("minion11");
  harmlessKind("minion16");
  buffSelf("call");
  EXPECT_FALSE(hasPet()) << "the skill has not been learned";
  addSkill("call");

  // The pet's power grows while the kind stays the same, from 100 to 130 between levels 1 and 10,
  // and falls back to 100 when level 11 brings the next kind.
  const struct {
    int level;
    std::string_view monster;
    int power;
  } cases[] = {
      {1, "minion7", 100}, {10, "minion7", 130}, {11, "minion11", 100}, {20, "minion16", 140}};
  for (const auto& expected : cases) {
    setSpellLevel(expected.level);
    buffSelf("call");
    EXPECT_EQ(getMonsterID(petId()), expected.monster);
    EXPECT_EQ(getStat("pet_power"), expected.power);
    // The former minion is removed from the level, not just dismissed as the pet.
    EXPECT_EQ(placedMobsIn(1).size(), 1U);
  }
}

TEST_F(Pets, OnlyTheSpiritWolfComesDuringAFight) {
  spell("howl", "BUFF-0,SUMMON_WOLF");
  spell("spirit", "BUFF-0,SUMMON_SPIRIT_WOLF");
  harmlessKind("petwolf12");
  harmlessKind("spiritwolf");
  // With howl learned, the refusal below can come from the fight alone.
  addSkill("howl");
  fightDummyAt({3, 0});
  buffSelf("spirit");
  buffSelf("howl");
  EXPECT_EQ(statusLog().back(), "You cannot summon a wolf while in combat.");
  EXPECT_EQ(getPetName(), "spirit wolf");
  EXPECT_TRUE(isMobInCombat(petId()) && hasBuff("spiritwolfrot", petId()));
}

TEST_F(Pets, OneThatComesDuringAFightIsDrawnAtOnce) {
  spell("spirit", "BUFF-0,SUMMON_SPIRIT_WOLF");
  spell("charm", "CHARM");
  harmlessKind("spiritwolf");
  addSkill("charm");
  const CombatantId mob = fightDummyAt({3, 0});
  // A sprite that exists may still be fully transparent, so both are checked.
  const auto shows = [](CombatantId id) {
    const Node sprite = combatant(id).graphic_id;
    return sprite.exists() && sprite.alpha() > 0;
  };

  // The second pass replaces a pet that is already there. The enemy is checked too, since drawing
  // the newcomer must not hide the others.
  for (const std::string_view wolf : {"the first", "its replacement"}) {
    buffSelf("spirit");
    EXPECT_TRUE(shows(petId()) && shows(mob)) << wolf;
  }
  nextRolls({1});
  castCharm(kPlayer, mob, "charm");
  EXPECT_TRUE(isPet(mob) && shows(mob));
}

TEST_F(Pets, TheBooksWolfMatchesTheReaderAndLeavesEarlierPetsBehind) {
  harmlessKind("petwolf12");
  for (const auto& [level, power] : {std::pair{1, 25}, {3, 30}, {12, 100}}) {
    setStat("level", level);
    summonWolf_b();
    EXPECT_EQ(getStat("pet_power"), power);
  }
  // Three calls leave three mobs on the level, whereas a new minion removes the one before it.
  EXPECT_EQ(placedMobsIn(1).size(), 3U);
}

TEST_F(Pets, AnEarlierPetThatStaysOnTheLevelStepsAsideFromThePlayer) {
  spell("charm", "CHARM");
  harmlessKind("petwolf12");
  addSkill("charm");
  const CombatantId mob = fightDummyAt({3, 0});
  summonWolf_b();
  const CombatantId first = petId();
  summonWolf_b();
  const CombatantId second = petId();
  nextRolls({1});
  castCharm(kPlayer, mob, "charm");

  ASSERT_TRUE(isPet(mob));
  // A charmed mob moves onto the player's cell, as a pet does, so the two wolves that were pets
  // before it must have left that cell, in the fight as well as in the placed record.
  EXPECT_EQ(combatant(mob).pos, game.adventurer);
  for (const CombatantId former : {first, second}) {
    EXPECT_NE(combatant(former).pos, game.adventurer) << former;
    EXPECT_EQ(findPlacedMob(former)->at, combatant(former).pos) << former;
  }
}

TEST_F(PetCalls, InAFightArePaidForAsEveryCastAndThenRefused) {
  leaveCorpse("goblin");
  fightDummyAt({1, 0});
  const struct {
    std::string_view skill;
    std::string_view refusal;
  } calls[] = {
      {"raiseskeleton", "You cannot raise the dead while in combat."},
      {"raisezombie", "You cannot raise the dead while in combat."},
      {"summonminion", "You cannot summon beings from the netherworld while in combat."},
      {"callwolf", "You cannot summon a wolf while in combat."},
  };
  // The pad towards a neighbour strikes it with the chosen ability, and so hands a spell on.
  const struct {
    std::string_view name;
    bool readied;
    bool byPad;
  } roads[] = {
      {"tapped", false, false}, {"from a scroll", true, false}, {"by the pad", false, true}};
  for (const auto& call : calls) {
    addSkill(call.skill);
    // Four calls by three roads make twelve casts. Stamina and the readied item are set anew for
    // each, so that every cast is measured from the same start.
    for (const auto& road : roads) {
      SCOPED_TRACE(fmt::format("{} {}", call.skill, road.name));
      const ItemId scroll = road.readied ? getPortalScroll() : kNoItem;
      if (road.readied) AddItemToInventory(scroll);
      setStat("active_ability_item_id", scroll);
      setStat("c_stamina", 50);
      const int uses = usesOf(call.skill);
      const int due = nextAction(kPlayer);
      if (road.byPad) {
        game.active_ability = call.skill;
        moveAdventurer(Direction::Right);
        settle();
      } else {
        tapOnSelf(call.skill);
      }
      EXPECT_EQ(statusLog().back(), call.refusal);
      EXPECT_EQ(getStat("c_stamina"), 50 - skillInfo(call.skill).stamina);
      // A cast from a scroll spends the item and does not count as a use of the skill; the other
      // two roads add one use.
      EXPECT_EQ(usesOf(call.skill), uses + (road.readied ? 0 : 1));
      EXPECT_FALSE(road.readied && isInBag(scroll)) << "the scroll's charge is spent";
      EXPECT_EQ(getStat("active_ability_item_id"), kNoItem);
      EXPECT_GT(nextAction(kPlayer), due) << "the cast took its time";
      EXPECT_FALSE(game.modal) << "and then the turn came back";
    }
  }
  EXPECT_FALSE(hasPet());
}

TEST_F(PetCalls, ARaiseWithoutACorpseIsPaidForAndSaysSo) {
  for (const std::string_view raise : {"raiseskeleton", "raisezombie"}) {
    SCOPED_TRACE(raise);
    addSkill(raise);
    setStat("c_stamina", 50);
    // Cleared so that a radius found below comes from this raise and not from the one in the pass
    // before.
    game.noregen_xy = {};
    // In the second pass the skeleton from the first is still the pet, so the ids are compared
    // instead of asking whether there is a pet.
    const CombatantId pet = petId();
    tapOnSelf(raise);
    EXPECT_EQ(statusLog().back(), "There is no corpse here to raise.");
    EXPECT_EQ(getStat("c_stamina"), 50 - skillInfo(raise).stamina);
    EXPECT_EQ(usesOf(raise), 1);
    EXPECT_GT(game.noregen_xy.radius, 0) << "as after every buff in peace";
    EXPECT_EQ(petId(), pet);
    EXPECT_FALSE(game.modal);

    leaveCorpse("goblin");
    tapOnSelf(raise);
    EXPECT_NE(petId(), pet);
    EXPECT_EQ(usesOf(raise), 2);
  }
}

TEST_F(Pets, OnlyWhatLivedAndMovedCanBeRaised) {
  spell("raise", "BUFF-0,RAISE_SKELETON");
  harmlessKind("statue");
  harmlessKind("boar", "name = 'boar', speed = 10, mob_type = 'beast'");
  // The statue is given no speed here and the ghoul belongs to the undead, which leaves the boar
  // as the one that can rise.
  harmlessKind("ghoul", "speed = 10, mob_group = 'undead'");
  addSkill("raise");
  for (const char* monster : {"statue", "boar", "ghoul", ""}) {
    setDungeonSpecial({.at = kArenaCentre, .special = kCorpseImage, .monster_id = monster});
  }
  buffSelf("raise");
  EXPECT_EQ(timesLogged("This skeleton cannot be raised."), 2);
  EXPECT_EQ(getPetName(), "skeletal boar");
  EXPECT_EQ(getStatString("pet_icon"), "skeleton_beast.png");
  // Four corpses lay on the cell, and the boar's is used up.
  EXPECT_EQ(areaSpecials().size(), 3U);
}

TEST_F(Pets, ACharmIsLikelierOnTheWoundedAndTheWeakMinded) {
  spell("charm", "CHARM");
  harmlessKind("dummy");
  harmlessKind("sage", "resistance = 'MIND-20'");
  addSkill("charm");
  game.dng_power = 50;
  // The sage's MIND-20 takes 20 off the 85 that the dummy has at the same health, which leaves 65.
  // A boss stays at 3 even with 10 health.
  const struct {
    std::string_view monster;
    int health;
    bool boss;
    int chance;
  } cases[] = {{"dummy", 1000, false, 5},
               {"dummy", 100, false, 85},
               {"sage", 100, false, 65},
               {"dummy", 10, true, 3}};
  for (const auto& target : cases) {
    const CombatantId mob = placeMob(target.monster, {5, 5});
    setMobHealth(mob, target.health);
    // Marks the mob as the final boss, or clears the mark so that none is carried over to the next
    // case.
    setStat("bigbad", target.boss ? mob : kNobody);
    // Two rolls pin the chance exactly: for 85, a roll of 86 fails and a roll of 85 succeeds.
    scriptRolls({target.chance + 1, target.chance});
    castCharm(kPlayer, mob, "charm");
    EXPECT_FALSE(isPet(mob)) << target.chance;
    castCharm(kPlayer, mob, "charm");
    EXPECT_TRUE(isPet(mob)) << target.chance;
    EXPECT_EQ(combatant(mob).pos, game.adventurer);
  }
}

}  // namespace
}  // namespace hollowmere
