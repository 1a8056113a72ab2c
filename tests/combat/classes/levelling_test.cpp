/*
 * Checks how experience turns into levels: what a kill is worth, how an award is divided among
 * classes, when a class rises, and which new classes are then offered or withdrawn. The first
 * group of tests works on a small table of classes written here, so that its sums can be done by
 * hand; the second uses the classes that ship with the game. Awards go through gainXP, which may
 * raise a class at once, while tests that write experience straight to the database call
 * checkForNewClassLevels themselves.
 */
#include "combat/classes/levelling.h"

#include "combat/classes/class_points.h"
#include "combat/classes/experience.h"
#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/skills/known_skills.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Replaces all shipped classes and their skills. The new skills are joined with the row of
// magicdart merely to borrow its icon. Paladin is the one class with two schools, with
// requirements in two classes and with a restriction, and bash comes at the second level of
// Warrior; several tests below rest on these details.
constexpr const char* kClasses = R"(
  DELETE FROM class;
  DELETE FROM class_skills;
  INSERT INTO class (name, prime, alt, base, requirements, restrictions, hp, stamina) VALUES
    ('Warrior', 'melee', '', 'warrior', '', '', 8, 1),
    ('Cleric', 'prayer', '', 'cleric', '', '', 5, 2),
    ('Mage', 'magic', '', 'mage', '', '', 3, 3),
    ('Priest', 'prayer', '', 'cleric', 'Cleric-1', '', 5, 2),
    ('Paladin', 'melee', 'prayer', 'warrior', 'Warrior-2, Cleric-1', 'Mage', 7, 1);
  INSERT OR REPLACE INTO dng_skills (id, name, skill_type, effect, icon)
    SELECT column1, column1, column2, column3, icon FROM dng_skills, (VALUES
      ('bash', 'melee', ''), ('smite', 'melee', ''), ('vow', 'base', ''),
      ('insight', 'magic', 'BUFF-9,XP_BONUS-10'), ('rot', 'prayer', 'DOT-1-1'))
    WHERE id = 'magicdart';
  INSERT INTO class_skills VALUES
    ('Warrior', 'quickstrike', 1), ('Warrior', 'bash', 2), ('Cleric', 'prayer', 1),
    ('Cleric', 'rot', 5), ('Mage', 'magicdart', 1), ('Mage', 'insight', 5),
    ('Paladin', 'smite', 1), ('Paladin', 'vow', 1);
  INSERT INTO monsters (monster_id, level, xp_bonus, hp, file) VALUES
    ('l0', 0, 7, 1, 'petwolf12'), ('l1', 1, 0, 1, 'petwolf12'), ('l10', 10, 0, 1, 'petwolf12');
)";

class Classes : public GameTest {
 protected:
  // The content goes in before the new game starts, so that the character is made with these
  // classes.
  void start(const NewCharacter& character = {.race = "Elf"}) {
    addContent(kClasses);
    startNewGame(character);
  }

  // Puts a class at a level directly, without the gains, skills or offers that a rise would bring.
  static void hold(std::string_view name, int level, int xp = 0) {
    addHeldClass(name);
    db().exec("UPDATE qv2_classes SET level=?, xp=? WHERE class=?", level, xp, name);
  }
  // An award that goes to the class of this skill alone.
  static void earnWith(std::string_view skill, int xp) {
    // Points from earlier skills would claim a part of the award, so they are cleared first.
    resetClassPoints();
    addCombatSkillValue(skill, 10);
    gainXP(xp);
  }
  // The order is Warrior, Cleric, Mage, as in the expectations below.
  static std::vector<std::int64_t> banked() {
    return {getClassXP("Warrior"), getClassXP("Cleric"), getClassXP("Mage")};
  }
};

TEST_F(Classes, ThresholdsFollowTheCurve) {
  start();
  for (const auto& [level, xp] : {std::pair{0, 400}, {1, 400}, {2, 1235}, {5, 4586}, {19, 38708}}) {
    EXPECT_EQ(xpNeededForLevel(level), xp);
  }
  // The curve ends at level 20 on the first difficulty with a figure out of reach; the next
  // difficulty carries it on.
  EXPECT_EQ(xpNeededForLevel(20), 9'999'999'999);
  EXPECT_EQ(xpNeededForClassLevel(10), 13342);

  // A class's threshold also depends on the level of the character: at level 5 the first class
  // level takes 600, while 400 are enough for a new character.
  setStat("level", 5);
  for (const auto& [level, xp] : {std::pair{0, 600}, {1, 1120}, {2, 2126}, {4, 4197}, {5, 5072}}) {
    EXPECT_EQ(xpNeededForClassLevel(level), xp);
  }
  setStat("difficulty", 1);
  EXPECT_EQ(xpNeededForLevel(20), 42644);
  EXPECT_EQ(xpNeededForLevel(30), 86600);
}

// The worth falls as the player's level grows. The weak monsters are worth nothing to a player of
// level 3, and even the one of level 10 is worth nothing at level 30.
TEST_F(Classes, AKillIsWorthMoreTheFurtherItOutranksThePlayer) {
  start();
  enterArena();
  const auto worth = [](std::string_view monster, int level) {
    setStat("level", level);
    return getXPforMob(placeMob(monster, {2, 2}));
  };
  const struct {
    std::string_view monster;
    int level;
    int xp;
  } kills[] = {{"l0", 0, 107},  {"l0", 1, 80},   {"l0", 2, 20}, {"l0", 3, 0},    {"l1", 0, 150},
               {"l1", 1, 120},  {"l1", 2, 80},   {"l1", 3, 0},  {"l10", 4, 375}, {"l10", 6, 208},
               {"l10", 8, 125}, {"l10", 13, 58}, {"l10", 30, 0}};
  for (const auto& kill : kills) {
    EXPECT_EQ(worth(kill.monster, kill.level), kill.xp) << kill.monster << " at " << kill.level;
  }

  addSkill("quicklearner");
  game.qv2_action = true;
  EXPECT_EQ(worth("l10", 10), 121);
  // The first skill is still held, so 103 is the worth with both at once.
  addSkill("slowlearner");
  EXPECT_EQ(worth("l10", 10), 103);
}

TEST_F(Classes, ExperienceIsSharedByPointsThenByBankedExperience) {
  start();
  addCombatSkillValue("magicdart", 10);
  gainXP(5);
  EXPECT_THAT(banked(), ElementsAre(5, 0, 0)) << "there are no points before the first fight";

  // From here on points exist. Warrior has 20 + 10 and Mage 10, so 100 divide into 75 and 25, on
  // top of the 5 that Warrior already had.
  resetClassPoints();
  addCombatSkillValue("quickstrike", 20);
  addCombatSkillValue("bash", 10);
  addCombatSkillValue("magicdart", 10);
  gainXP(100);
  EXPECT_THAT(banked(), ElementsAre(80, 0, 25));
  gainXP(1);
  // Shares are rounded up: a single point gives 1 to both classes, while the character's own total
  // grows by 1.
  EXPECT_THAT(banked(), ElementsAre(81, 0, 26));
  EXPECT_EQ(getStat("xp"), 106);

  // A Warrior of level 10 takes no more, so its award of 40 goes to the others by what they have
  // banked: 78 to 26 is three to one, which gives 30 and 10.
  hold("Warrior", 10, 500);
  hold("Cleric", 0, 78);
  earnWith("quickstrike", 40);
  EXPECT_THAT(banked(), ElementsAre(500, 108, 36));
}

// The bonus of 10 per cent is added before the division, so 110 go in equal parts to the Mage for
// insight and to the Cleric for rot.
TEST_F(Classes, BuffsEarnPointsEveryRoundAndMayAddABonus) {
  start();
  resetClassPoints();
  setBuff("insight", 9);
  setBuff("rot", 9);
  setBuff("insight", 9, 3);
  setBuff("rot", 9, 3);
  addBuffDotValues();
  gainXP(100);
  EXPECT_EQ(statusLog().back(), "You have gained 110 xp (10 bonus).");
  EXPECT_THAT(banked(), ElementsAre(0, 55, 55));

  loseXP(500);
  // A loss larger than the total stops at 0.
  EXPECT_EQ(getStat("xp"), 0);
}

TEST_F(Classes, AClassRisesOneLevelPerAwardWithItsGainsAndSkills) {
  start();
  // With con at 10 the rise adds the class's own 8 points of health, and the wound of 5 set below
  // is carried over unchanged.
  setStat("con", 10);
  const int health = getHP();
  setStat("c_hp", health - 5);
  earnWith("quickstrike", 399);
  EXPECT_EQ(getPCLevel(), 0);
  // The 399 of before are banked, so this single point reaches the threshold of 400.
  earnWith("quickstrike", 1);
  EXPECT_EQ(getClassLevel("Warrior"), 1);
  EXPECT_THAT(statusLog(), Contains("You gain power as a Warrior"));
  EXPECT_EQ(getHP(), health + 8);
  EXPECT_EQ(getStat("c_hp"), getHP() - 5);
  EXPECT_FALSE(hasSkill("bash"));

  // The award would pay for several levels, but a class rises by one at a time.
  earnWith("quickstrike", 9000);
  EXPECT_EQ(getClassLevel("Warrior"), 2);
  EXPECT_TRUE(hasSkill("bash"));
}

// During the victory the 900 are banked without a rise. At level 20 the next 50 are lost on the
// first difficulty and count on the second.
TEST_F(Classes, NothingRisesDuringAVictoryAndNothingIsGainedAtTheCap) {
  start();
  setStat("winning", 1);
  gainXP(900);
  EXPECT_EQ(getPCLevel(), 0);
  setStat("level", 20);
  gainXP(50);
  EXPECT_EQ(getStat("xp"), 900);
  setStat("difficulty", 1);
  gainXP(50);
  EXPECT_EQ(getStat("xp"), 950);
}

TEST_F(Classes, UnusedOffersExpireAndReturnWhenAClassIsMastered) {
  start();
  hold("Warrior", 1, 800);
  hold("Cleric", 1, 1);
  earnWith("quickstrike", 1000);
  // The rise to Warrior 2 meets the Paladin's requirements, so smite is on offer beside the Mage's
  // magicdart. The Paladin's vow, a base skill, does not come with the offer.
  EXPECT_TRUE(hasSkill("smite") && hasSkill("magicdart"));
  EXPECT_FALSE(hasSkill("vow"));

  // The bank still holds enough for another level, and one more point sets it off. This rise takes
  // back the Mage's unused offer and leaves the newer one of the Paladin.
  earnWith("quickstrike", 1);
  EXPECT_EQ(getClassLevel("Warrior"), 3);
  EXPECT_FALSE(hasSkill("magicdart"));
  EXPECT_TRUE(hasSkill("smite"));

  // One level below mastery and with ample experience, so the next point brings Warrior to 10.
  hold("Warrior", 9, 20000);
  earnWith("quickstrike", 1);
  EXPECT_TRUE(hasSkill("magicdart"));
}

TEST_F(Classes, RequirementsRestrictionsAndRaceDecideWhatMayBeTakenUp) {
  start();
  hold("Warrior", 2);
  EXPECT_FALSE(canbeClass("Paladin"));
  hold("Cleric", 1);
  EXPECT_TRUE(canbeClass("Paladin") && canbeClass("Priest"));
  // The Mage bars the Paladin. The Priest has no restriction and still meets its requirement, so
  // for it the change of race must be what decides.
  hold("Mage", 1);
  setStatString("race", "Vampire");
  EXPECT_FALSE(canbeClass("Paladin") || canbeClass("Priest"));
}

// The levels 1, 2, 4 and 8 give a different sum for every choice of classes, so each result shows
// which ones were counted. The Paladin counts towards both melee and prayer, and its own smite
// draws on both schools. A skill of no class adds up the three basic classes and leaves the
// Paladin out. Before any level is held the result is 1.
TEST_F(Classes, ASkillIsAsStrongAsTheClassesOfItsSchools) {
  start();
  EXPECT_EQ(getAbilityLevel(kPlayer, "smite"), 1);
  hold("Warrior", 1);
  hold("Cleric", 2);
  hold("Mage", 4);
  hold("Paladin", 8);
  EXPECT_EQ(getAbilityLevel(kPlayer, "bash"), 1 + 8);
  EXPECT_EQ(getAbilityLevel(kPlayer, "prayer"), 2 + 8);
  EXPECT_EQ(getAbilityLevel(kPlayer, "smite"), 1 + 2 + 8);
  EXPECT_EQ(getAbilityLevel(kPlayer, "of no class"), 1 + 2 + 4);
  EXPECT_EQ(getBaseClassLevel("warrior"), 1 + 8);
}

TEST_F(Classes, AGroupsAchievementComesWithItsFifthLevel) {
  start();
  // Priest and Cleric share the base cleric. With 3 levels in one, the Cleric's two rises bring
  // the group to 4 and then to 5, one for each check.
  hold("Priest", 3, 1);
  hold("Cleric", 0, 5000);
  checkForNewClassLevels();
  // Gives the notice time to appear, so that its absence at the fourth level means something.
  wait(500);
  EXPECT_FALSE(showsText("Achievement"));
  checkForNewClassLevels();
  wait(500);
  EXPECT_TRUE(showsText("Achievement"));
}

TEST_F(Classes, AnOldCharacterSpendsItsLevelOnASkillItDoesNotOwn) {
  start();
  // Version 0 marks the old rules, where a level is first gained and then spent by choosing a
  // skill.
  setStat("version", 0);
  setStat("c_hp", 1);
  gainXP(400);
  // With exactly 400 there is no level to spend yet; the next point brings it.
  check_skill_new_class("bash");
  EXPECT_EQ(getPCLevel(), 0);

  gainXP(1);
  EXPECT_EQ(statusLog().back(), "You have gained a level!");
  EXPECT_EQ(getStat("c_hp"), getHP());
  // This skill is already owned, so the level stays unspent.
  check_skill_new_class("quickstrike");
  EXPECT_EQ(getStat("newlevel"), 1);
  check_skill_new_class("bash");
  // The Warrior level is gained although bash needs Warrior 2, so the skill itself is refused for
  // now.
  EXPECT_EQ(statusLog().back(), "You are not quite ready for bash");
  EXPECT_EQ(getClassLevel("Warrior"), 1);
  EXPECT_EQ(getStat("newlevel"), 0);
}

// The shipped Priest and Dark Priest bar each other, and are offered together when the Cleric
// reaches level 3.
class ExclusiveClasses : public GameTest {
 protected:
  void SetUp() override {
    startNewGame();
    // Enough health to outlast the giant through the whole fight.
    setStat("base_hp", 100'000);
    setStat("c_hp", getHP());
    // The level must be set before the threshold is asked for, as that depends on it.
    setStat("level", 2);
    db().exec("UPDATE qv2_classes SET level=2, xp=? WHERE class='Cleric'",
              xpNeededForClassLevel(2));
    checkForNewClassLevels();
  }

  static int priestLevels() { return getClassLevel("Priest") + getClassLevel("Dark Priest"); }
};

TEST_F(ExclusiveClasses, AFightWithBothPriestsSkillsRaisesOnlyOne) {
  ASSERT_EQ(getClassLevel("Cleric"), 3);
  ASSERT_TRUE(hasSkill("searinglight") && hasSkill("affliction"));

  enterArena();
  const CombatantId giant = placeMob("giant_storm", kArenaCentre + Pos{1, 0});
  inCombatCheck(giant);
  // Casting one spell of each class earns points for both, so the kill's award could raise either.
  for (const char* spell : {"searinglight", "affliction"}) {
    setStat("c_stamina", getStamina());
    run([&] { magicCombat(kPlayer, giant, spell); });
    ASSERT_TRUE(settle());
  }
  // One point of health lets the next blow that lands end the fight; the loop allows for misses
  // and gives up after 100 rounds.
  setMobHealth(giant, 1);
  for (int round = 0; round < 100 && isAlive(giant); ++round) {
    run([&] { meleeCombat(giant, Direction::Right); });
    ASSERT_TRUE(settle());
  }
  ASSERT_FALSE(isAlive(giant));

  EXPECT_EQ(priestLevels(), 1);
  EXPECT_NE(hasSkill("searinglight"), hasSkill("affliction")) << "the other offer is withdrawn";
  gainXP(5000);
  EXPECT_EQ(priestLevels(), 2) << "a later award raises only the class taken up";
}

// A save in which the Priest rose beside the Dark Priest's offer keeps that offer from rising, and
// withdraws it at the next rise.
TEST_F(ExclusiveClasses, AnOfferThatAnOlderSaveHoldsBarredNeverRises) {
  // Sets up the barred state by hand: the Priest has risen, and the Dark Priest has the experience
  // for its first level while its offer still stands.
  db().exec("UPDATE qv2_classes SET level=1 WHERE class='Priest'");
  db().exec("UPDATE qv2_classes SET xp=? WHERE class='Dark Priest'", xpNeededForClassLevel(0));
  checkForNewClassLevels();
  EXPECT_EQ(getClassLevel("Dark Priest"), 0);
  // A check in which no class rises leaves the offers alone, so the skill is still there until the
  // Cleric's rise below.
  EXPECT_TRUE(hasSkill("affliction"));

  db().exec("UPDATE qv2_classes SET xp=? WHERE class='Cleric'", xpNeededForClassLevel(3));
  checkForNewClassLevels();
  EXPECT_EQ(getClassLevel("Cleric"), 4);
  EXPECT_EQ(getClassLevel("Dark Priest"), 0);
  EXPECT_FALSE(hasSkill("affliction"));
}

}  // namespace
}  // namespace hollowmere
