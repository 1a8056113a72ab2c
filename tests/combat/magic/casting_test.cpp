/*
 * Follows spells from the cast to the strike: queueing and delay, flight, the shapes they cover,
 * and whom they hit or spare. magicCombat() and queueGTAoE() take the whole path, while
 * castSpell(), castGTAoE() and magicAttack() enter it further on. wait() stops at a moment in
 * between and settle() lets the pending work finish. Many tests also check game.modal, the lock on
 * the map, which has to be released however a spell ends. Strikes are counted from the log, so
 * later counts include earlier ones.
 */
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/attack_spells.h"
#include "combat/magic/magic_test.h"
#include "combat/magic/spell_shapes.h"
#include "combat/magic/teleports.h"
#include "combat/skills/known_skills.h"
#include "explore/map_taps.h"
#include "explore/turns.h"
#include "items/bag.h"
#include "items/loot/consumables.h"
#include "world/grid.h"

namespace hollowmere {
namespace {

using Casting = MagicTest;
using AttackSpells = MagicTest;
using AreaSpells = MagicTest;
using testing::Contains;

TEST_F(Casting, ASelfBuffInPeaceTakesTimeButStartsNoFight) {
  spell("ward", "BUFF-3", "delay = 8, stamina = 2");
  setBuffbySegment("old", 20);
  const int energy = getStat("c_stamina");

  magicCombat(kPlayer, kPlayer, "ward");
  EXPECT_TRUE(game.modal);
  EXPECT_EQ(game.combat, 0);
  // The delay of 8 passes for the older row, 20 - 8 = 12, but the new one starts with its full 30:
  // it is written after that time has been taken off.
  settle();
  EXPECT_FALSE(game.modal);
  EXPECT_EQ(playerBuff("old").duration, 12);
  EXPECT_EQ(playerBuff("ward").duration, 30);
  EXPECT_EQ(getStat("c_stamina"), energy - 2);
}

TEST_F(Casting, AReadiedItemIsSpentByOneCastOnly) {
  spell("ward", "BUFF-3");
  spell("dart", "AUTOHIT");
  spell("blast", "AOE-1");
  const std::function<void()> casts[] = {
      [] { magicCombat(kPlayer, kPlayer, "ward"); },
      [] {
        queueGTAoE(kPlayer, {3, 3}, "blast");
      },
      [this] {
        magicCombat(kPlayer, dummyAt({0, 3}), "dart");
      },
  };
  // Each way of casting must clear the readied item as well as take it from the bag, and do so
  // before the spell lands; hence the checks come ahead of settle().
  for (const auto& cast : casts) {
    const ItemId scroll = getPortalScroll();
    AddItemToInventory(scroll);
    setStat("active_ability_item_id", scroll);
    cast();
    EXPECT_FALSE(isInBag(scroll));
    EXPECT_EQ(getStat("active_ability_item_id"), kNoItem);
    settle();
  }
}

TEST_F(Casting, ASurpriseCastResolvesOnceAndCostsNoTime) {
  spell("dart", "AUTOHIT,INSTANT");
  const CombatantId mob = dummyAt({3, 0});
  scriptRolls({6});
  magicCombat(kPlayer, mob, "dart");
  // The dart lands after 250 + 300: there is no strike at 549 and one at 551. The count after
  // settle() shows that the opening cast isn't queued a second time.
  wait(250 + 299);
  EXPECT_EQ(strikes(), 0);
  wait(2);
  EXPECT_EQ(strikes(), 1);
  settle();
  EXPECT_EQ(strikes(), 1);
  EXPECT_EQ(combatantRow(kPlayer)->next_attack, 0);
  EXPECT_FALSE(game.modal);
}

TEST_F(Casting, AQueuedSpellGoesOffAfterItsDelayWhichHasteShortens) {
  spell("slow", "AUTOHIT", "delay = 25");
  spell("fast", "AUTOHIT,ONCE_PER_COMBAT", "delay = 1");
  addSkill("haste");
  const CombatantId mob = dummyAt({3, 0});

  magicCombat(kPlayer, mob, "slow");
  EXPECT_EQ(combatantRow(kPlayer)->queue.skill, "slow");
  // Haste cuts the delay of 25 to 23, while a delay of 1 stays 1. The fight's clock starts at 1,
  // which gives 24 and then 25.
  settle();
  EXPECT_EQ(game.combat, 1 + 23);
  magicCombat(kPlayer, mob, "fast");
  settle();
  EXPECT_EQ(game.combat, 1 + 23 + 1);
  EXPECT_EQ(strikes(), 2);
  EXPECT_THAT(game.qv2_combat_once, testing::ElementsAre("fast"));
  EXPECT_EQ(getSQLValue("points", "combat_xp", "class='Mage'").toInt(), 20);
  EXPECT_FALSE(game.modal);
}

TEST_F(Casting, AMonsterSwellsWhileItCastsAndShrinksBackAsTheSpellLeaves) {
  spell("dart", "AUTOHIT", "stamina = 3");
  const CombatantId mob = fightDummyAt({3, 0});
  const Node sprite = combatant(mob).graphic_id;
  const double width = sprite.width();
  const Point centre = sprite.position();
  // The monster's spell takes the 5 ticks that spell() sets, so it goes off before the player's
  // turn at tick 9. Its stamina is paid when the casting begins.
  setNextAttack(9, kPlayer);

  magicCombat(mob, kPlayer, "dart");
  EXPECT_EQ(statusLog().back(), "The goblin begins casting...");
  EXPECT_EQ(sprite.width(), width + 4);
  EXPECT_EQ(sprite.position(), centre);
  EXPECT_EQ(combatant(mob).c_stamina, combatant(mob).stamina - 3);
  settle();
  EXPECT_EQ(sprite.width(), width);
  EXPECT_EQ(sprite.position(), centre);
  EXPECT_TRUE(isHurt(kPlayer));
}

// The spell is already in flight when the level changes. It must drop its strike and still release
// the map, or the player would stand locked in town.
TEST_F(Casting, ASpellInFlightDoesNotFollowThePlayerOutOfTheLevel) {
  spell("dart", "AUTOHIT");
  castSpell(fightDummyAt({5, 0}), kPlayer, "dart");
  TeleportToTown();
  settle();
  EXPECT_FALSE(isHurt(kPlayer));
  EXPECT_EQ(game.combat, 0);
  EXPECT_FALSE(game.modal);
}

TEST_F(AttackSpells, RepeatedStrikesAddUpAndStopAtADeath) {
  spell("many", "AUTOHIT,DOUBLE,TRIPLE");
  spell("volley", "AUTOHIT,SHOOT_EVERY-3-2");
  const CombatantId mob = fightDummyAt({3, 0});
  const auto strikesOf = [&](std::string_view skill, int level) {
    setSpellLevel(level);
    const int before = strikes();
    magicAttack(kPlayer, mob, skill);
    return strikes() - before;
  };
  // DOUBLE adds one strike and TRIPLE two, which makes 4 with the first. The volley gains its
  // third strike at level 6, not at 5, and with 1 health left the target dies at the first, so the
  // rest are not made.
  EXPECT_EQ(strikesOf("many", 1), 4);
  EXPECT_EQ(strikesOf("volley", 1), 2);
  EXPECT_EQ(strikesOf("volley", 5), 2);
  EXPECT_EQ(strikesOf("volley", 6), 3);
  setMobHealth(mob, 1);
  EXPECT_EQ(strikesOf("volley", 6), 1);
}

TEST_F(AttackSpells, ALineEndsAtItsTargetAndAConeStrikesEachOnce) {
  spell("beam", "AUTOHIT,LINE");
  spell("breath", "AUTOHIT,CONE");
  const CombatantId between = dummyAt({1, 0});
  const CombatantId beside = dummyAt({3, 1});
  const CombatantId beyond = dummyAt({4, 0});
  const CombatantId target = fightDummyAt({3, 0});

  magicAttack(kPlayer, target, "beam");
  EXPECT_TRUE(isHurt(between) && isHurt(target));
  EXPECT_FALSE(isHurt(beside) || isHurt(beyond) || isHurt(kPlayer));
  magicAttack(kPlayer, target, "breath");
  // The beam struck two and the cone strikes three. The cone's three lines all start on the cell
  // of the nearest monster, so striking once per line would hit it three times and give 2 + 5.
  EXPECT_EQ(strikes(), 2 + 3);
  EXPECT_TRUE(isHurt(beside));
}

// For the step {1, 0} the cone starts at {11, 10} and ends at {13, 10}, {13, 11} and {13, 9}. A
// diagonal step bends the sides back instead: {1, 1} ends at {13, 13}, {12, 13} and {13, 12}.
TEST(SpellShapes, AConeFansOutTowardsItsTargetInEveryDirection) {
  const Pos caster{10, 10};
  for (const Pos step : cellsAround({}, 1)) {
    if (step == Pos{}) continue;
    const Pos target = caster + step * 3;
    const bool diagonal = step.x != 0 && step.y != 0;
    const Pos one = diagonal ? Pos{-step.x, 0} : Pos{step.y, step.x};
    const Pos other = diagonal ? Pos{0, -step.y} : Pos{-step.y, -step.x};
    const Cone cone = coneBetween(caster, target);
    EXPECT_EQ(cone.origin, caster + step);
    EXPECT_THAT(cone.ends, testing::UnorderedElementsAre(target, target + one, target + other));
  }
}

// With two mirrors the spell bounces once and is then absorbed, so it can't go back and forth. The
// monster's mirror outlasts this and reflects the next dart.
TEST_F(AttackSpells, OneMirrorReflectsAndTwoAbsorb) {
  spell("dart", "AUTOHIT");
  spell("mirror", "BUFF-9,REFLECT_SPELL");
  const CombatantId mob = fightDummyAt({3, 0});
  setBuff("mirror", 9, mob);
  setBuff("mirror", 9, kPlayer);
  magicAttack(kPlayer, mob, "dart");
  EXPECT_EQ(statusLog().back(), "Your dart was absorbed by the goblin's shield.");
  EXPECT_FALSE(isHurt(kPlayer));

  removeBuff("mirror");
  magicAttack(kPlayer, mob, "dart");
  EXPECT_THAT(statusLog(), Contains("The goblin reflects a spell."));
  EXPECT_TRUE(isHurt(kPlayer));
  EXPECT_FALSE(isHurt(mob));
}

TEST_F(AttackSpells, ACastersOwnMirrorLetsAPointBlankSpellOut) {
  spell("nova", "AUTOHIT,PBAOE-1");
  buff(kPlayer, "REFLECT_SPELL");
  const CombatantId mob = fightDummyAt({1, 0});
  magicCombat(kPlayer, kPlayer, "nova");
  settle();
  EXPECT_TRUE(isHurt(mob));
  EXPECT_FALSE(isHurt(kPlayer) || game.modal);
}

TEST_F(AreaSpells, AMonstersAreaStrikesThePlayerAndThePetTogether) {
  spell("ball", "AUTOHIT,AOE-1");
  const CombatantId pet = givePet();
  const CombatantId mob = fightDummyAt({5, 0});
  castGTAoE(mob, kBeside, "ball");
  settle();
  EXPECT_EQ(health(kPlayer), kFullHealth - 10);
  EXPECT_EQ(health(pet), kFullHealth - 10);
}

TEST_F(AreaSpells, APetsStrikesLinesAndAreasSpareThePlayerAndThePet) {
  spell("nova", "AUTOHIT,PBAOE-1");
  spell("beam", "AUTOHIT,LINE");
  const SkillId sweep = skill("AUTOHIT,FLURRY");
  const CombatantId pet = givePet();
  const CombatantId mob = fightDummyAt({1, 0});
  inCombatCheck(pet);
  const std::pair<std::string_view, platform::Callback> attacks[] = {
      {"sweep", [&] { meleeAttack(0, pet, mob, sweep); }},
      {"line", [&] { magicAttack(pet, mob, "beam"); }},
      {"area", [&] { magicAttack(pet, mob, "nova"); }},
  };
  for (const auto& [shape, attack] : attacks) {
    run(attack);
    settle();
    EXPECT_TRUE(isHurt(mob)) << shape;
    EXPECT_FALSE(isHurt(kPlayer)) << shape;
    EXPECT_FALSE(isHurt(pet)) << shape;
    // Full health for all three, so that a wound from one shape isn't taken for the work of the
    // next.
    setMobHealth(mob, kFullHealth);
    setMobHealth(pet, kFullHealth);
    setStat("c_hp", kFullHealth);
  }
}

TEST_F(AreaSpells, OneThatOutlastsItsFightKeepsTheMapLockedUntilItLands) {
  spell("ball", "AUTOHIT,AOE-1");
  const CombatantId mob = dummyAt({5, 0});
  queueGTAoE(kPlayer, combatant(mob).pos, "ball");
  // No fight is running at this point, yet the ball is still on its way, so the end of a fight
  // alone must not unlock the map.
  wait(200);
  ASSERT_EQ(game.combat, 0);
  EXPECT_TRUE(game.modal);
  settle();
  EXPECT_EQ(strikes(), 1);
  EXPECT_FALSE(game.modal);
}

TEST_F(AreaSpells, LandAfterTheirOwnTimesAndOnlyThenGiveTheTurnBack) {
  spell("ball", "AUTOHIT,AOE-1");
  spell("nova", "AUTOHIT,PBAOE-1,AOE-4");
  spell("earthquake", "AUTOHIT");
  const Pos cell = combatant(fightDummyAt({4, 0})).pos;
  // Each spell is checked 1 before and 1 after its landing time. The ball needs 650 for four
  // cells. The dummy stands outside nova's PBAOE-1 and is reached through AOE-4, but having both
  // effects still makes one strike.
  const struct {
    std::function<void()> cast;
    int landing;
  } cases[] = {
      {[=] { castGTAoE(kPlayer, cell, "ball"); }, 650},
      {[] { castSpell(kPlayer, kPlayer, "nova"); }, 350},
      {[=] { castGTAoE(kPlayer, cell, "earthquake"); }, 150},
  };
  for (const auto& spell : cases) {
    const int before = strikes();
    spell.cast();
    wait(spell.landing - 1);
    EXPECT_EQ(strikes(), before) << spell.landing;
    EXPECT_TRUE(game.modal);
    wait(2);
    EXPECT_EQ(strikes(), before + 1) << spell.landing;
    settle();
    EXPECT_FALSE(game.modal);
  }
}

TEST_F(AreaSpells, OnlyThePlayersPointBlankSpellSparesThePlayerAndThePet) {
  spell("ball", "AUTOHIT,AOE-1");
  spell("nova", "AUTOHIT,PBAOE-1");
  harmlessKind("petwolf12");
  summonWolf_b();
  magicCombat(kPlayer, kPlayer, "nova");
  settle();
  EXPECT_EQ(strikes(), 0);

  // Off the player's own cell the same radius does hurt him and the pet, but striking one's own
  // side must not open a fight.
  queueGTAoE(kPlayer, kArenaCentre + Pos{1, 1}, "ball");
  settle();
  EXPECT_TRUE(isHurt(kPlayer) && isHurt(petId()));
  EXPECT_EQ(game.combat, 0);
  EXPECT_FALSE(game.modal);
}

TEST_F(AreaSpells, OneTappedBesideOrUnderThePlayerStrikesHimAndHisPet) {
  spell("ball", "AUTOHIT,AOE-1", "skill_target = 2, range = 3");
  harmlessKind("petwolf12");
  summonWolf_b();
  for (const Pos offset : {Pos{1, 0}, Pos{-1, 1}, Pos{0, 0}}) {
    SCOPED_TRACE(fmt::format("tap at {}, {}", offset.x, offset.y));
    game.active_ability = "ball";
    gridTouch(game.grid_adv_x + offset.x, game.grid_adv_y + offset.y);
    settle();
    EXPECT_TRUE(isHurt(kPlayer));
    EXPECT_TRUE(isHurt(petId()));
    setStat("c_hp", kFullHealth);
    setMobHealth(petId(), kFullHealth);
  }
}

// The radius of 1 takes in the wall and the door but not the wall at {3, 1}. The game is killed as
// soon as the first wall is gone, so a change not yet saved would be lost.
TEST_F(AreaSpells, BrokenWallsAndCharredGroundAreSavedAtOnce) {
  spell("meteor", "AOE-1,DESTROYWALLS-100,CHARLAND-100");
  setCell({1, 1}, "W-1-0");
  setCell({2, 1}, "D-1-0");
  setCell({3, 1}, "W-1-0");
  queueGTAoE(kPlayer, {1, 1}, "meteor");
  while (mapXY({1, 1}) == "W") ASSERT_TRUE(runNextTimer());
  killAndRelaunch();
  EXPECT_EQ(mapXY({1, 1}), "CHARRED");
  EXPECT_EQ(blockXY({2, 1}), Block::Free);
  EXPECT_EQ(mapXY({3, 1}), "W");
}

TEST_F(AreaSpells, TheMapComesToRestUnderAPlayerWhoWalksDuringAnEarthquake) {
  spell("earthquake", "AOE-1");
  queueGTAoE(kPlayer, {3, 3}, "earthquake");
  // At 400 the turn is already given back while the map still shakes. The shake has to end at the
  // player's new place; returning to where it began would leave the map a step off.
  wait(400);
  ASSERT_FALSE(game.modal);
  moveAdventurer(Direction::Right);
  const Point underThePlayer = game.DungeonDraw.position();
  wait(195);
  EXPECT_NE(game.DungeonDraw.position(), underThePlayer);
  settle();
  EXPECT_EQ(game.DungeonDraw.position(), underThePlayer);
}

}  // namespace
}  // namespace hollowmere
