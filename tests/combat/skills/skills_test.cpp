/*
 * Checks how effect texts are read and scaled with the level, and how skills are learned, counted
 * and listed for the player and for monsters. The first two tests need no game, as they work on
 * the parsed text alone; the others run in a fight.
 */
#include "combat/fight/combatants.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "shell/store/stats.h"
#include "support/fight_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

TEST(Effects, MatchWholeNamesAndKeepTheLastToken) {
  const Effects effects("DOT-1-3-0,SHIELD-10-5-2,SHIELD_ALL-50,DOT-2-6-0,RESIST_BUFF-ALL-30");
  EXPECT_THAT(effects["SHIELD"].parts, ElementsAre("SHIELD", "10", "5", "2"));
  EXPECT_THAT(effects["DOT"].parts, ElementsAre("DOT", "2", "6", "0"));
  EXPECT_FALSE(effects.has("SHIELD_A"));
  EXPECT_FALSE(effects.has(""));
  EXPECT_EQ(effects["RESIST_BUFF"].word(2), "ALL");
  EXPECT_EQ(effects["RESIST_BUFF"].p2, 0);
  // The space after the comma belongs to the name, so this token is not found as B.
  EXPECT_FALSE(Effects("A-1, B").has("B"));
}

TEST(Effects, GrowWithTheLevelOnlyAboveTheFirstAndWithAStep) {
  const struct {
    const char* token;
    int level;
    // The growth is p2 for each full step of levels: A-20-5-3 at level 9 gives 20 + 5 * 3 = 35,
    // and at level 2 no step is full. At level 1 nothing is added, even with a step of 1.
    int value;
  } cases[] = {{"A-20-5-3", 2, 20}, {"A-20-5-3", 9, 35}, {"A-20-5-1", 1, 20}, {"A-20-5-1", 2, 30},
               {"A-5-2", 9, 5},     {"A-5-2-0", 9, 5},   {"A", 9, 0},         {"B-7", 9, 0}};
  for (const auto& row : cases) {
    EXPECT_EQ(perLevelValue(Effects(row.token)["A"], row.level), row.value) << row.token;
  }
}

using SkillsTest = FightTest;

TEST_F(SkillsTest, AreAnnouncedOnceAndListedByUse) {
  const SkillId rare = skill("");
  const SkillId favourite = skill("");
  const SkillId passive = skill("", "skill_type = 'base'");
  for (const SkillId& id : {rare, favourite, passive, favourite}) addSkill(id);
  addSkillUse(favourite);
  // Four calls but three announcements, as the second favourite is already known.
  EXPECT_EQ(timesLogged("You learned a new skill: Trick"), 3);
  EXPECT_THAT(getUsableSkills(), ElementsAre(favourite, rare));
  EXPECT_THAT(getBaseSkills(), ElementsAre(passive));
  removeSkill(rare);
  EXPECT_FALSE(hasSkill(rare));
}

TEST_F(SkillsTest, MonstersHaveThoseOfTheirKindAndTwoMoreAfterAVictory) {
  const CombatantId mob = foe();
  teach(getMonsterID(mob), "regen", "", 0);
  EXPECT_TRUE(hasSkill("regen", mob));
  EXPECT_FALSE(hasSkill("autoriposte", mob));
  setStat("difficulty", 1);
  EXPECT_TRUE(hasSkill("autoriposte", mob));
  EXPECT_FALSE(hasSkill("autoriposte"));
}

}  // namespace
}  // namespace hollowmere
