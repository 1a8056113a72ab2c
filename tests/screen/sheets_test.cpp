/*
 * Checks what the monster and character sheets print, by reading texts back from regions of the
 * screen. Each test writes its own monsters and skills into the content tables before the game
 * starts, then opens a sheet and compares the strings. What a sheet tells depends on rows in the
 * save, so some tests change those rows between two readings.
 */
#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/screen_test.h"
#include "screen/sheets/character_sheet.h"
#include "screen/sheets/monster_sheet.h"

namespace hollowmere {
namespace {

using testing::HasSubstr;
using SheetTest = ScreenTest;

// The expected figures are not those of the content row: level 10 reads 25, health 500 reads 660
// and parry 3 reads +18.
TEST_F(SheetTest, IdentifyHidesAllButTheLevelUntilTheKindIsKilled) {
  defineSkill("Bite");
  defineMonster(
      "ghoul",
      "level = 10, min_damage = 2, max_damage = 6, block = 4, parry = 3, parry_delay = 9, "
      "mob_effect = 'AIR-3,MOB_DAMAGE_SHIELD-2-5-30', resistance = 'FIRE-50,COLD-N25'");
  // The same skill is given twice on purpose, and the sheet must list Bite once.
  addContent("INSERT INTO monster_skills (id, skill) VALUES ('ghoul', 'Bite'), ('ghoul', 'Bite')");
  startInArena();
  setStat("difficulty", 1);
  // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. It
  // closes the sheet again, so it can be called repeatedly on the same monster.
  const auto sheet = [&] {
    chooseFromMenu("identify_m");
    tapCell({-1, 0});
    const std::string text = screenText();
    EXPECT_TRUE(tapButton("idenify_done"));
    EXPECT_EQ(game.active_ability, "");
    return text;
  };
  place("ghoul", {-1, 0});
  const std::string unknown = sheet();
  EXPECT_THAT(unknown, HasSubstr("Level: 25 Health: ??? To Hit: +??? Damage: ???"));
  EXPECT_THAT(unknown, HasSubstr("Special: ??? Abilities: ??? Resistances: ???"));

  // This one row stands for a kill of the kind and reveals the rest, even for a ghoul placed
  // before it was written.
  db().exec("INSERT INTO qv2_mob_encounters VALUES ('ghoul')");
  const std::string known = sheet();
  EXPECT_THAT(known, HasSubstr("Health: 660 To Hit: +20 Damage: 21-45"));
  EXPECT_THAT(known, HasSubstr("Block: +0 Parry: +18"));
  EXPECT_THAT(known, HasSubstr("Special: +3 Lightning Damage, 2-5 Damage Shield (30) Abilities: "
                               "Bite Resistances: 50% Fire, -25% Cold"));
}

// NOMOVE, NOCORPSE and NOATTACK have no wording on the sheet. They must vanish with their commas,
// and a monster with nothing else shows an empty text, while None is kept for an empty column.
TEST_F(SheetTest, AnUntoldSpecialLeavesNoSeparator) {
  defineMonster("thorns", "mob_effect = 'NOMOVE,FIRE-5,NOCORPSE,REGENERATION-2,NOATTACK'");
  defineMonster("coffin", "mob_effect = 'NOMOVE,NOATTACK'");
  defineMonster("plain", "mob_effect = ''");
  startInArena();
  for (const auto& [kind, special] : {std::pair{"thorns", "+5 Fire Damage, +2 Regeneration"},
                                      std::pair{"coffin", ""}, std::pair{"plain", "None"}}) {
    db().exec("INSERT INTO qv2_mob_encounters VALUES (?)", kind);
    identifyMob(place(kind, {1, 0}));
    EXPECT_EQ(fmt::to_string(fmt::join(textsIn({27, 210, 0, 45}), " ")), special);
    ASSERT_TRUE(tapButton("idenify_done"));
  }
}

TEST_F(SheetTest, CharacterSheetListsWeaponAndClassesAndItsTabsLeadOn) {
  startNewGame({.race = "Half Ogre"});
  AddItemToSlot(Slot::RightHand, addWeapon({.name = "Thundering Warhammer", .delay = 13}));
  for (const char* name : {"Warrior", "Warrior", "Mage"}) raiseClassLevel(name);
  bankClassXP("Mage", 1'000'000);
  tap({60, 455});
  EXPECT_TRUE(showsText("Half-ogre"));
  EXPECT_EQ(textsIn({20, 200, 0, 30}), (Texts{"Thundering", "Warhammer"}));
  EXPECT_EQ(textsIn({175, 60, 0, 150}), (Texts{"Warrior (2)", "Mage (1)"}));
  EXPECT_EQ(textsIn({20, 155, 30, 0}), Texts{"Spirit:"}) << "the value stands clear of its caption";
  // Bars are told from other nodes by their height of 14. The first width is a twentieth of the
  // 130 that the second bar reaches.
  std::vector<double> classBars;
  for (const Node node : game.DungeonModalText.children()) {
    if (node.height() == 14) classBars.push_back(node.width());
  }
  EXPECT_THAT(classBars, testing::ElementsAre(testing::DoubleEq(6.5), 130));

  ASSERT_TRUE(tapButton("bag_n"));
  EXPECT_TRUE(showsText("Inventory"));
  EXPECT_FALSE(showsText("Half-ogre"));
  ASSERT_TRUE(tapButton("exit"));
  EXPECT_FALSE(game.modal);
}

TEST_F(SheetTest, TheNinthBaseSkillOpensASecondColumnAndStaysInTheBox) {
  for (int number = 1; number <= 9; ++number) {
    defineSkill(fmt::format("a_long_skill_{}", number), "skill_type = 'base'");
  }
  startInArena();
  // Removes the skills a new game starts with, so that exactly nine are listed.
  db().exec("DELETE FROM skills");
  // Added from nine down to one, so the expected order cannot come from the order of adding.
  for (int number = 9; number >= 1; --number) addSkill(fmt::format("a_long_skill_{}", number));
  showCharacter();
  // The region runs from x 175 to 245 and so takes in the first row of both columns: eight skills
  // fill the first, and the ninth opens the second.
  EXPECT_EQ(textsIn({175, 241, 70, 5}), (Texts{"a_long_skill_1", "a_long_skill_9"}));
  for (const Node node : game.DungeonModalText.children()) {
    // A node of the second column may end at 245 + 61 = 306 at most.
    if (node.position().x == 245) {
      EXPECT_LE(node.width(), 61);
    }
  }
}

TEST_F(SheetTest, LeadingClassIsTheHighestAndAmongEqualsTheOneLevelledLast) {
  startInArena();
  EXPECT_EQ(getClassName(), "Warrior");
  raiseClassLevel("Cleric");
  raiseClassLevel("Mage");
  // Cleric and Mage are level at one. Warrior is not among the tied, so it cannot decide and
  // Cleric leads.
  setStatString("last_class", "Warrior");
  EXPECT_EQ(getClassName(), "Cleric");
  setStatString("last_class", "Mage");
  EXPECT_EQ(getClassName(), "Mage");
}

}  // namespace
}  // namespace hollowmere
