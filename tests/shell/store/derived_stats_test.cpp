/*
 * Checks how attributes, classes, race and equipment add up to the figures used in a fight. Tests
 * change one source at a time and refresh, as the derived stats and the player's combat record are
 * recomputed only then. Two made-up classes have values chosen to expose rounding and are added
 * before the game starts. The expected numbers build on one another within a test, since earlier
 * changes stay in force.
 */
#include "shell/store/derived_stats.h"

#include <array>

#include "combat/classes/held_classes.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_effects.h"
#include "items/item_record.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;

class DerivedStatsTest : public GameTest {
 protected:
  void SetUp() override {
    addContent(
        "INSERT INTO class (name, to_hit, spell_to_hit, block, parry, dodge, resist) VALUES "
        "('Left', 15, 5, 10, 20, 30, 40), ('Right', 15, 0, 0, 0, 0, 0)");
    startNewGame();
    setStat("str", 10);
  }

  // The class is held first and then raised once per level.
  static void takeClass(std::string_view name, int level) {
    addHeldClass(name);
    for (int gained = 0; gained < level; ++gained) raiseClassLevel(name);
  }

  static void wearArmor(ArmorClass kind) {
    AddItemToSlot(Slot::Chest, addArmor("Suit", 4, 20, kind, "club.png", 0, 0));
  }

  static void holdShield() {
    AddItemToSlot(Slot::LeftHand, addShield("Lid", 14, 3, ShieldType::Small, "club.png", 0, 0));
  }

  // Refreshes first, since the stats would otherwise still show the state before the last change.
  static std::array<int, 6> combatStats() {
    refreshPCStats();
    return {getStat("to_hit"), getStat("spell_to_hit"), getStat("block"),
            getStat("parry"),  getStat("dodge"),        getStat("resist")};
  }

  static std::array<int, 2> damage() {
    refreshPCStats();
    return {combatant(kPlayer).min_damage, combatant(kPlayer).max_damage};
  }
};

TEST_F(DerivedStatsTest, HealthAndEnergyFollowTheAttributes) {
  setStat("base_hp", 30);
  setStat("level", 5);
  // Health is 30 + con + 5 levels times a modifier: con 7 gives 30 + 7 - 10 = 27, con 12 gives 30
  // + 12 + 5 = 47. Con 9 and 11 both have a modifier of zero.
  const std::pair<int, int> healthByCon[] = {{7, 27},  {8, 33},  {9, 39},
                                             {11, 41}, {12, 47}, {14, 54}};
  for (const auto& [con, health] : healthByCon) {
    setStat("con", con);
    EXPECT_EQ(getHP(), health) << "con " << con;
  }

  // Even a spirit of 0 leaves one point above the bonus: 12 gives 13.
  const std::array<int, 3> energies[] = {{10, 0, 4}, {16, 10, 20}, {9, 3, 5}, {0, 12, 13}};
  for (const auto& [spirit, bonus, energy] : energies) {
    setStat("spirit", spirit);
    setStat("stamina_bonus", bonus);
    EXPECT_EQ(getStamina(), energy) << "spirit " << spirit;
  }
}

TEST_F(DerivedStatsTest, ClassesAttributesAndEquipmentAddUp) {
  takeClass("Left", 1);
  takeClass("Right", 1);
  // Class values are tenths per level and are summed before the fraction is cut: 15 + 15 gives 3,
  // where cutting each alone would give 2. The 5 for spells comes to 0.
  EXPECT_THAT(combatStats(), ElementsAre(3, 0, 1, 2, 3, 4));

  for (const char* attribute : {"str", "dex", "spirit"}) setStat(attribute, 9);
  EXPECT_THAT(combatStats(), ElementsAre(3, 0, 1, 2, 3, 3));

  setStat("str", 14);
  setStat("dex", 7);
  // Strength 14 adds 2 to block and damage. Dexterity 7 takes 2 from both kinds of to-hit, parry
  // and dodge.
  EXPECT_THAT(combatStats(), ElementsAre(1, -2, 3, 0, 1, 3));
  EXPECT_EQ(getStat("damage_bonus"), 2);

  wearArmor(ArmorClass::Chain);
  addItemEffect(itemInSlot(Slot::Chest),
                {.type = EffectType::Passive, .name = "PROTECTION", .value = "5"});
  // The effect adds 5 to block, parry, dodge and resist. Chain costs 12 dodge, so that goes from 1
  // to 1 + 5 - 12 = -6.
  EXPECT_THAT(combatStats(), ElementsAre(1, -2, 8, 5, -6, 8));
}

TEST_F(DerivedStatsTest, TheRecordHasOnlyTheDefensesThatTheCharacterCanUse) {
  takeClass("Left", 1);
  setStat("str", 14);
  WeaponSpec pike{.name = "Pike",
                  .min_damage = 2,
                  .max_damage = 9,
                  .delay = 14,
                  .tohit_bonus = 3,
                  .parry_bonus = 4,
                  .subtype = WeaponType::Piercing,
                  .can_parry = false};
  AddItemToSlot(Slot::RightHand, addWeapon(pike));
  EXPECT_THAT(damage(), ElementsAre(6, 13));
  CombatRecord player = combatant(kPlayer);
  EXPECT_EQ(player.attack_string, "pierce");
  // The weapon's bonus of 3 counts for both: 1 + 3 with the weapon and 0 + 3 with spells. The
  // delay of 14 is the pike's.
  EXPECT_THAT((std::array{player.to_hit, player.spell_to_hit, player.attack_delay}),
              ElementsAre(4, 3, 14));
  // The class does give block, parry and resist, but without a shield, a weapon that parries and
  // the resist skill the record must hold zeros.
  EXPECT_THAT((std::array{player.block, player.block_delay, player.parry, player.parry_delay,
                          player.resist, player.resist_delay}),
              testing::Each(0));

  pike.can_parry = true;
  AddItemToSlot(Slot::RightHand, addWeapon(pike));
  holdShield();
  addSkill("resist");
  refreshPCStats();
  player = combatant(kPlayer);
  EXPECT_THAT((std::array{player.block, player.block_delay, player.parry, player.parry_delay,
                          player.resist, player.resist_delay}),
              ElementsAre(6, 14, 10, 14, 4, 10));
}

TEST_F(DerivedStatsTest, FistsAreWeakUntilAMonkUsesThemUnhampered) {
  AddItemToSlot(Slot::RightHand, kFist);
  EXPECT_THAT(damage(), ElementsAre(1, 3));
  takeClass("Monk", 10);
  EXPECT_THAT(damage(), ElementsAre(3, 16));
  wearArmor(ArmorClass::Chain);
  // Armour goes into one slot, so plate replaces chain, but the shield comes on top of the plate.
  // Plate halves 3 to 16 into 1 to 8, and the shield halves that again into 0 to 4, with fractions
  // cut.
  EXPECT_THAT(damage(), ElementsAre(2, 10));
  wearArmor(ArmorClass::Plate);
  EXPECT_THAT(damage(), ElementsAre(1, 8));
  holdShield();
  EXPECT_THAT(damage(), ElementsAre(0, 4));
}

TEST_F(DerivedStatsTest, ADraconianHasScalesAndClaws) {
  setStatString("race", "Draconian");
  wearArmor(ArmorClass::Leather);
  EXPECT_THAT(damage(), ElementsAre(1, 5));
  // The scales add 1 and 10 to the suit's 4 and 20, and the claws add 1 to both ends of the usual
  // fist damage of 1 to 3.
  EXPECT_EQ(combatant(kPlayer).armor, 5);
  EXPECT_EQ(combatant(kPlayer).armor_reduction, 30);
  AddItemToSlot(Slot::RightHand, kFist);
  EXPECT_THAT(damage(), ElementsAre(2, 4));
}

TEST_F(DerivedStatsTest, AChangeOfAnAttributeIsAnnounced) {
  // A negative amount lowers the attribute and is announced as a loss; without an amount the call
  // is a gain.
  raiseAbility("dex", -1);
  EXPECT_EQ(getStat("dex"), 9);
  EXPECT_EQ(statusLog().back(), "You lose Dexterity");
  raiseAbility("con");
  EXPECT_EQ(statusLog().back(), "You gain in Constitution");
}

}  // namespace
}  // namespace hollowmere
