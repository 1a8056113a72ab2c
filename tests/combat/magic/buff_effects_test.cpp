/*
 * Casts skills that the Mage teaches on the player and checks what their effects leave behind:
 * buff rows, stats, a trap, log lines or an ended fight. buffSelf() applies an effect at once,
 * without a queued spell's delay, and its strength follows setSpellLevel(). Stats, log and fight
 * clock carry over between casts of one test, and scripted rolls must be in place before the cast
 * that draws them.
 */
#include "combat/attack/damage.h"
#include "combat/fight/roster.h"
#include "combat/magic/magic_test.h"
#include "combat/skills/known_skills.h"
#include "explore/position.h"
#include "items/bag.h"
#include "items/item_record.h"
#include "shell/helpers/numbers.h"
#include "world/grid.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

using BuffEffects = MagicTest;
using testing::Contains;

TEST_F(BuffEffects, DurationAndCountersGrowWithLevelAndTheSpellStat) {
  spell("plain", "BUFF-3");
  spell("growing", "BUFF-3-1-2");
  spell("hymn", "BUFF-3", "skill_type = 'prayer'");
  spell("both", "BUFF-3,HEAL-1,SHIELD-10-5-2");
  spell("images", "BUFF-3,MIRROR_IMAGE-2-3");
  spell("shade", "BUFF-3,SHADOW");
  spell("focus", "BUFF-3,COMBO");
  setSpellLevel(4);
  setStat("magic", 2);
  setStat("c_hp", 1);

  // A round is 10 ticks and magic 2 adds a fifth: BUFF-3 lasts 30 * 1.2 = 36 ticks, while the
  // prayer gains nothing from magic. At level 4, BUFF-3-1-2 adds 1 round per 2 levels, so 5 rounds
  // make 60 ticks. In the same way SHIELD-10-5-2 gives 10 + 5 * 2 = 20.
  const struct {
    std::string_view skill;
    int ticks;
    int value1;
  } cases[] = {{"plain", 36, 0},  {"growing", 60, 0}, {"hymn", 30, 0}, {"both", 36, 20},
               {"images", 36, 3}, {"shade", 36, 2},   {"focus", 36, 1}};
  for (const auto& expected : cases) {
    buffSelf(expected.skill);
    EXPECT_EQ(playerBuff(expected.skill).duration, expected.ticks) << expected.skill;
    EXPECT_EQ(playerBuff(expected.skill).value1, expected.value1) << expected.skill;
  }
  EXPECT_EQ(getStat("c_hp"), 1) << "the shield comes before the heal, and only one is carried out";
}

TEST_F(BuffEffects, HealingRollsDiceByLevel) {
  spell("mend", "BUFF-0,HEAL-3");
  spell("potion", "BUFF-0,HEALPOTION");
  spell("rest", "BUFF-0,REFRESH");
  setStat("c_hp", 1);
  setSpellLevel(7);
  buffSelf("mend");
  EXPECT_EQ(getStat("c_hp"), 31);
  EXPECT_FALSE(hasBuff("mend"));

  setStat("health_potions", 2);
  buffSelf("potion");
  EXPECT_EQ(statusLog().back(), "You are healed of 10 damage.");
  setStat("level", 10);
  // Eight of these nine rolls make the 63, seven eights and the seven; a ninth die would bring it
  // to 71.
  scriptRolls({8, 8, 8, 8, 8, 8, 8, 7, 8});
  buffSelf("potion");
  EXPECT_EQ(statusLog().back(), "You are healed of 63 damage.");
  buffSelf("potion");
  EXPECT_EQ(statusLog().back(), "You do not have any health potions.");
  EXPECT_EQ(getStat("health_potions"), 0);

  setStat("c_stamina", 3);
  buffSelf("rest");
  EXPECT_EQ(statusLog().back(), "You are healed of 8 damage.");
  EXPECT_EQ(getStat("c_stamina"), 0);
}

// In a fight, duration holds the tick at which the row ends: march, cast at tick 7 for 20 ticks,
// still reads 27 after dirge has parked it. Value2 is 1 for the song or stance in use and 0 for a
// parked song.
TEST_F(BuffEffects, ANewSongParksTheOldOneAndLeavesTheStanceAlone) {
  spell("march", "BUFF-2,SONG", "skill_type = 'song'");
  spell("dirge", "BUFF-5,SONG", "skill_type = 'song'");
  spell("guard", "BUFF-2,STANCE", "skill_type = 'stance'");
  game.combat = 7;
  buffSelf("march");
  buffSelf("guard");
  game.combat = 12;
  buffSelf("dirge");
  EXPECT_EQ(playerBuff("march").value2, 0);
  EXPECT_EQ(playerBuff("march").duration, 27);
  EXPECT_EQ(playerBuff("dirge").value2, 1);
  EXPECT_EQ(playerBuff("guard").value2, 1);

  buffSelf("dirge");
  EXPECT_FALSE(hasBuff("dirge"));
  EXPECT_EQ(playerBuff("march").value2, 0);
}

// Had the second cast written a row, cloak would answer for STEALTH as the latest one, and the
// effect would outlast sneak being switched off.
TEST_F(BuffEffects, StealthSwitchesOnlyItsOwnRow) {
  spell("sneak", "BUFF-2,STEALTH");
  spell("cloak", "BUFF-2,STEALTH");
  buffSelf("sneak");
  buffSelf("cloak");
  EXPECT_EQ(getBuffEffectPower("STEALTH"), "sneak");
  buffSelf("sneak");
  EXPECT_FALSE(hasBuffEffect("STEALTH"));
}

TEST_F(BuffEffects, ACounterNeedsAFightAndATrapNeedsPeace) {
  spell("counter", "BUFF-2,COUNTER");
  spell("snare", "BUFF-0,SET_TRAP-3");
  buffSelf("counter");
  EXPECT_EQ(statusLog().back(), "You cannot use this skill outside of combat.");

  // The snare is set twice, the second time at {3, 3}, and one trap remains: the new one replaces
  // the old.
  setSpellLevel(5);
  buffSelf("snare");
  setAdventurerXY({3, 3});
  buffSelf("snare");
  const std::vector<Special> traps = areaSpecials();
  ASSERT_EQ(traps.size(), 1U);
  EXPECT_EQ(traps[0].at, (Pos{3, 3}));
  EXPECT_EQ(traps[0].min_damage, 3);
  EXPECT_EQ(traps[0].max_damage, 11);
  EXPECT_EQ(getStatString("pc_trap"), "snare");

  fightDummyAt({0, 1});
  buffSelf("snare");
  EXPECT_EQ(statusLog().back(), "You cannot set a trap during combat.");
  buffSelf("counter");
  EXPECT_EQ(combatantRow(kPlayer)->next_attack, 22);
}

TEST_F(BuffEffects, FeigningEndsTheFightOrCostsAMove) {
  spell("feign", "BUFF-0,FEIGN-60");
  harmlessKind("petwolf12");
  const CombatantId mob = fightDummyAt({0, 3});
  // FEIGN-60 works on rolls up to 60, so 61 is the lowest that fails; the fight then goes on.
  scriptRolls({61, 2});
  buffSelf("feign");
  settle();
  EXPECT_EQ(game.combat, 11);

  scriptRolls({60});
  buffSelf("feign");
  EXPECT_EQ(game.combat, 0);
  EXPECT_EQ(playerBuff("feign").duration, 100);

  // The last feigning ended the fight, so inCombatCheck() opens one again. A roll of 1 would
  // succeed, which leaves the pet as the reason for failure.
  summonWolf_b();
  inCombatCheck(mob);
  scriptRolls({1});
  buffSelf("feign");
  EXPECT_GT(game.combat, 0) << "a pet gives the player away";
}

TEST_F(BuffEffects, ALichPaysMoreForABloodPact) {
  spell("becomelich", "BUFF-0,BECOMELICH");
  spell("pact", "BUFF-0,BLOODPACT");
  harmlessKind("petwolf12");
  buffSelf("becomelich");
  EXPECT_EQ(getStat("Lich"), 0);
  addSkill("becomelich");
  buffSelf("becomelich");
  EXPECT_TRUE(hasSkill("coldaura") && hasSkill("darkpower") && !hasSkill("becomelich"));

  summonWolf_b();
  setMobHealth(petId(), 1);
  // Brings full health to exactly 100, so that the pact's price is a known 37 before dark
  // resistance takes its share off.
  raiseStat("base_hp", 100 - getHP());
  setStat("c_hp", 100);
  setStat("stamina_bonus", 20);
  setStat("c_stamina", 0);
  buffSelf("pact");
  EXPECT_EQ(combatant(petId()).chp, 51);
  EXPECT_EQ(getStat("c_stamina"), 12);
  EXPECT_EQ(getStat("c_hp"), 100 - (37 - percentOf(37, getPCResistance("DARK"))));
}

// Distance is the longer of the two axes: from {3, 3}, {13, 13} is 10 away and {14, 13} is 11. {1,
// 13} is near enough but holds no monster, so it waits for the Surroundings reveal.
TEST_F(BuffEffects, MappingLiftsTheFogWithinTenCells) {
  enterArena({.seen = false});
  placeMob(monsterKind(), {13, 13});
  placeMob(monsterKind(), {14, 13});
  setAdventurerXY({3, 3});

  revealMap(MapReveal::Monsters);
  EXPECT_TRUE(isSeen({13, 13}));
  EXPECT_FALSE(isSeen({14, 13}) || isSeen({1, 13}));
  revealMap(MapReveal::Surroundings);
  EXPECT_TRUE(isSeen({1, 13}));
  EXPECT_FALSE(isSeen({1, 14}));
}

TEST_F(BuffEffects, IdentifyNamesEachUnknownKindInTheBag) {
  spell("lore", "BUFF-0,IDENTIFY");
  for (const std::string_view name : {"Wand of Ash", "Wand of Ash", "Wand of Elm"}) {
    AddItemToInventory(addMiscItem(name, ItemType::Wand, "club.png", 1));
  }
  const ItemId elsewhere = addMiscItem("Wand of Oak", ItemType::Wand, "club.png", 1);

  buffSelf("lore");
  EXPECT_EQ(timesLogged("You have identified the Wand of Ash."), 1);
  EXPECT_EQ(timesLogged("You have identified the Wand of Elm."), 1);
  EXPECT_FALSE(isIdentified(elsewhere));
}

TEST_F(BuffEffects, TheAncientBookGivesAndTakes) {
  spell("book", "BUFF-0,ANCIENT_BOOK");
  // The first roll picks the page and later ones settle its details. The xp losses follow the
  // gains, when the first two pages have already given 3500.
  const struct {
    std::deque<int> rolls;
    std::string_view stat;
    int change;
    std::string_view line;
  } pages[] = {
      {{2, 3}, "xp", 3000, "The book contains ancient knowledge"},
      {{3, 1}, "xp", 500, "The book contains ancient knowledge"},
      {{20, 2, 5}, "dex", 2, "The book has increased your Dexterity"},
      {{21, 6}, "base_hp", 10, "The book has increased your health."},
      {{30, 3}, "stamina_bonus", 3, "The book has increased your stamina."},
      {{39, 4}, "spirit", -1, "The book has decreased your Spirit"},
      {{45, 2}, "xp", -1000, "Valuable memories and experience slip from your brain"},
      {{46}, "xp", -500, "Valuable memories and experience slip from your brain"},
      {{55, 4}, "gold", 1000, "You summon a trove of riches."},
      {{56}, "gold", 0, "The book reads like gibberish."},
  };
  for (const auto& page : pages) {
    const int before = getStat(page.stat);
    game.random.scripted = page.rolls;
    buffSelf("book");
    EXPECT_EQ(getStat(page.stat) - before, page.change) << page.rolls.front();
    EXPECT_THAT(statusLog(), Contains(page.line));
  }
}

}  // namespace
}  // namespace hollowmere
