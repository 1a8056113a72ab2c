/*
 * Checks which abilities the bar lists, what they cost, and what choosing one changes in the
 * dungeon view, the description and the buff strip. Most tests define their skills first, then
 * start in the arena, teach the character and rebuild the bar with getAbilityButtons before
 * looking at it. The outcome is read from the shared game object, which taps and direct calls both
 * change. The last test needs no screen and turns effect tokens straight into phrases.
 */
#include "screen/abilities/ability_bar.h"

#include <algorithm>
#include <functional>

#include "combat/classes/held_classes.h"
#include "combat/magic/buff_store.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "screen/abilities/ability_list.h"
#include "screen/abilities/effect_phrases.h"
#include "screen/screen_test.h"

namespace hollowmere {
namespace {

using testing::Contains;
using testing::Not;

// Tap points on the screen. The pager stands in the same column as the first slot, while the ninth
// entry opens in the column beside it.
constexpr Point kFirstSlot{295, 340};
constexpr Point kPagerSlot{295, 20};
constexpr Point kNinthSlot{255, 340};

class AbilityBarTest : public ScreenTest {
 protected:
  // Leaves the character with exactly these abilities.
  static void learnOnly(const Texts& skills) {
    // Comes before the removals, so that no skill is taken away while it is still the active one.
    clearActiveAbility();
    for (const SkillId& skill : getUsableSkills()) removeSkill(skill);
    for (const SkillId& skill : skills) addSkill(skill);
    getAbilityButtons();
  }

  // Hands out the game's own list and not a copy, so the next rebuild changes what an earlier
  // result refers to.
  static const Texts& rebuiltBar() {
    getAbilityButtons();
    return game.ability_skills;
  }
};

TEST_F(AbilityBarTest, ASkillIsListedOnlyOnceItsConditionHolds) {
  // The cases run in order on one character, and what meets one condition stays for the next. The
  // block that satisfies t_any is thus still set when t_dodge is first checked, which shows that a
  // block does not count as a dodge.
  const struct {
    std::string skill;
    std::string columns;
    std::function<void()> meetCondition;
  } cases[] = {
      {"t_costly", "stamina = 50", [] { setStat("c_stamina", 60); }},
      {"t_any", "effect = 'AFTER_ANY'", [] { game.last_defensive_move = "block"; }},
      {"t_dodge", "effect = 'AFTER_DODGE'", [] { game.last_defensive_move = "dodge"; }},
      {"t_stab", "effect = 'REQUIRES_STEALTH'", [] { setBuff("t_hide", 5); }},
      {"t_cut", "required_wpn = 1",
       [] {
         AddItemToSlot(Slot::RightHand, addWeapon({.delay = 10, .subtype = WeaponType::Slashing}));
       }},
      {"t_shot", "required_wpn = 6",
       [] {
         AddItemToSlot(Slot::LeftHand, addRangedWeapon("Bow", "bowshort0.png", 1, 2, 10, 0, 1));
       }},
      {"t_once", "effect = 'ONCE_PER_COMBAT'", [] { game.qv2_combat_once.clear(); }},
  };
  defineSkill("t_hide", "effect = 'STEALTH'");
  for (const auto& one : cases) defineSkill(one.skill, one.columns);
  startInArena();
  // Marks t_once as spent before its case begins. Clearing the set is then what brings the skill
  // back.
  game.qv2_combat_once = {"t_once"};
  for (const auto& one : cases) {
    addSkill(one.skill);
    EXPECT_THAT(rebuiltBar(), Not(Contains(one.skill)));
    one.meetCondition();
    EXPECT_THAT(rebuiltBar(), Contains(one.skill));
  }
  // The hiding buff from the t_stab case was set for 5 and still stands, but once the fight's
  // clock has moved the skill must leave the bar again.
  game.combat = 1;
  EXPECT_THAT(rebuiltBar(), Not(Contains("t_stab")));
}

TEST_F(AbilityBarTest, ASlowWeaponRaisesTheCostUnlessASpellIsActive) {
  defineSkill("t_strike", "stamina = 10");
  defineSkill("t_spell", "skill_type = 'magic'");
  startInArena();
  learnOnly({"t_strike"});
  const struct {
    int delay;
    std::string active;
    int energyNeeded;
  } cases[] = {{10, "", 10}, {14, "", 12}, {40, "", 15}, {40, "t_spell", 10}};
  // For a base cost of 10, a delay of 14 asks for 12 and a delay of 40 for 15, so the surcharge
  // does not grow in step with the delay. The same slow weapon adds nothing while a spell is
  // active.
  for (const auto& one : cases) {
    AddItemToSlot(Slot::RightHand, addWeapon({.delay = one.delay}));
    game.active_ability = one.active;
    // One point short must leave the bar empty and the exact cost must fill it, which fixes the
    // cost from both sides.
    setStat("c_stamina", one.energyNeeded - 1);
    EXPECT_EQ(rebuiltBar(), Texts{}) << one.delay;
    setStat("c_stamina", one.energyNeeded);
    EXPECT_EQ(rebuiltBar(), Texts{"t_strike"}) << one.delay;
  }
}

TEST_F(AbilityBarTest, TheNinthEntryIsReachedThroughThePagerAndThenTakesItsPlace) {
  Texts skills;
  for (int number = 1; number <= 9; ++number) skills.push_back(fmt::format("t_{}", number));
  for (const SkillId& skill : skills) defineSkill(skill);
  startInArena();
  learnOnly(skills);
  // Eight abilities and the pager. Further down, with only eight skills left, the pager is gone
  // and the count falls to 8.
  EXPECT_EQ(game.ability_buttons.size(), 9U);

  tap(kPagerSlot);
  tap(kNinthSlot);
  EXPECT_EQ(game.active_ability, "t_9");
  // The chosen ninth ability now stands where the pager was, so the next tap on that spot drops
  // the choice instead of opening the further entries.
  EXPECT_EQ(game.ability_buttons.back().id, "ability9");
  tap(kPagerSlot);
  EXPECT_EQ(game.active_ability, "");
  EXPECT_TRUE(game.DungeonDescription.children().empty());

  removeSkill("t_9");
  getAbilityButtons();
  EXPECT_EQ(game.ability_buttons.size(), 8U);
  activateAbility(9);
  EXPECT_EQ(game.active_ability, "");
}

TEST_F(AbilityBarTest, AnyChoiceReleasesTheReadiedItem) {
  startInArena();
  // The plus turns the lambda into a plain function pointer, as the elements of the braced list
  // must all have one type.
  for (void (*choose)() : {+[] { activateAbility(1); }, activateHealthPotion, clearActiveAbility}) {
    // Set anew in each round, or the later choices would find the 0 left by the first.
    setStat("active_ability_item_id", 7);
    choose();
    EXPECT_EQ(getStat("active_ability_item_id"), 0);
  }
}

TEST_F(AbilityBarTest, FramesOnlyTheMonstersThatTheAbilityReaches) {
  defineMonster("post");
  defineSkill("t_strike");
  defineSkill("t_bolt", "range = 2");
  defineSkill("t_rush", "range = 2, effect = 'RUSH'");
  defineSkill("t_lunge", "effect = 'RUSH'");
  startInArena();
  const CombatantId near = place("post", {-1, 0});
  const CombatantId far = place("post", {-2, 0});
  place("post", {-3, 0});
  // The monsters stand 1, 2 and 3 cells away. A range of 2 reaches the first two, but a rush
  // leaves out the neighbour, so t_rush frames only the second and t_lunge, without a longer
  // range, frames nobody. The possible target ends up as the farthest one framed, or 0.
  const struct {
    std::string skill;
    std::size_t frames;
    CombatantId last;
  } cases[] = {{"t_strike", 1, near}, {"t_bolt", 2, far}, {"t_rush", 1, far}, {"t_lunge", 0, 0}};
  for (const auto& one : cases) {
    learnOnly({one.skill});
    tap(kFirstSlot);
    EXPECT_EQ(game.DungeonPCHighlight.children().size(), one.frames) << one.skill;
    EXPECT_EQ(game.possible_spell_target, one.last) << one.skill;
  }
}

TEST_F(AbilityBarTest, GroundIsOfferedOnlyBeyondTheRadius) {
  defineSkill("t_wide", "skill_target = 2, range = 1, effect = 'PBAOE-0,AOE-1'");
  defineSkill("t_spot", "skill_target = 2, range = 1, effect = 'AOE-0'");
  startInArena();
  const auto framesOf = [](const SkillId& skill) {
    learnOnly({});
    // Has to follow learnOnly, which clears the active ability.
    game.active_ability = skill;
    getAbilityButtons();
    return game.DungeonAbilities.children().size();
  };
  // A range of 1 covers the 8 cells around the character. A radius of 1 rules all of them out,
  // while a radius of 0 leaves all 8 on offer.
  EXPECT_EQ(framesOf("t_wide"), 0U);
  EXPECT_EQ(framesOf("t_spot"), 8U);
}

TEST_F(AbilityBarTest, ALevelToSpendPutsTheOffersFirst) {
  defineSkill("t_late");
  defineSkill("t_next");
  addContent(
      "DELETE FROM class_skills; INSERT INTO class_skills VALUES ('Warrior', 't_late', 5), "
      "('Warrior', 'riposte', 2), ('Warrior', 't_next', 3), ('Mage', 'magicdart', 1)");
  startInArena();
  learnOnly({"quickstrike"});
  raiseClassLevel("Warrior");
  setStat("version", 0);
  setStat("newlevel", 1);
  // The offers are the Mage's first skill, which would open a new class, and the Warrior's skill
  // of level 3. The Warrior rows of levels 2 and 5 stay out, and the known skill comes last.
  EXPECT_EQ(rebuiltBar(), (Texts{"magicdart", "t_next", "quickstrike"}));
  const std::vector<AbilityEntry> entries = listAbilities();
  EXPECT_EQ(entries.front().frame, AbilityFrame::NewClass);
  EXPECT_EQ(entries.back().frame, AbilityFrame::CanImprove);
}

TEST_F(AbilityBarTest, BuffStripCountsDownWhatRunsOutAndSkipsAMissingIcon) {
  defineSkill("t_shield");
  defineSkill("t_song", "effect = 'SONG'");
  defineSkill("t_plain", "icon = 'none.png'");
  startInArena();
  setBuff("t_plain", 7);
  setBuff("t_song", 9);
  setBuff("t_shield", 3, kPlayer, 25);
  game.combat = 12;
  getAbilityButtons();
  // All three buffs are counted, even the one whose icon does not exist.
  EXPECT_EQ(game.qv2_buff_count, 3);
  EXPECT_EQ(textsIn({0, 80, 80, 90}), Texts{});
  // The 18 fits a duration counted in tens: the shield's 3 makes 30, less the 12 on the fight's
  // clock. The 25 is the amount given to setBuff. The song shows no number.
  EXPECT_EQ(textsIn({0, 170, 80, 40}), (Texts{"18", "25"}));
}

TEST_F(AbilityBarTest, DescriptionTellsCostAndEffectsByTheKindOfSkill) {
  defineSkill("t_bash", "stamina = 1, effect = 'DAMAGE,STUN'");
  defineSkill("t_haste", "skill_type = 'magic', delay = 7, effect = 'BUFF-3-1,SPEEDBUFF'");
  defineSkill("t_frost",
              "skill_type = 'magic', damage_type = 'water', min_damage = 2, max_damage = 5, "
              "effect = 'STUN', description = 'Chills.'");
  startInArena();
  // Magic tells its delay even when it is 0, and the physical skill tells none. DAMAGE adds no
  // words, which leaves the comma in front of the stun phrase. A skill with a description of its
  // own shows that instead of its effects, so the stun of t_frost goes unmentioned.
  const std::pair<SkillId, std::string> cases[] = {
      {"t_bash", "t_bash Physical Melee Energy: 1 , Chance to Stun"},
      {"t_haste", "t_haste Buff Self Target Delay:  7 Energy: 0 Haste Buff"},
      {"t_frost", "t_frost Cold Damage: 2-5 Delay:  0 Energy: 0 Chills."},
  };
  for (const auto& [skill, text] : cases) {
    learnOnly({skill});
    tap(kFirstSlot);
    EXPECT_THAT(screenText(), testing::EndsWith(text));
  }
}

TEST(EffectPhrases, AreBuiltFromThePartsAndTheLevel) {
  // Level steps are whole divisions. ACCURACY-2-1-3 at level 7 fits 2 + 1 * (7 / 3) = 4,
  // DAMAGE_PER_LEVEL-3 fits 1 + 7 / 3 = 3, and LVLBONUS-2-5 at level 10 fits 2 * (10 / 5) = 4.
  // SPEED gives the remaining percentage, so 80 reads as 20% faster. An unknown name, a missing
  // part, a word in place of a number or an interval of 0 must read as Unknown.
  const struct {
    const char* token;
    int level;
    const char* phrase;
  } cases[] = {
      {"BONUSDAMAGE-30", 1, "30% Bonus Damage"},
      {"SPEED-80", 1, "+20% Faster"},
      {"DMGRESIST-AIR-25", 1, "+25% Lightning Resist"},
      {"RESIST_DEBUFF-COLD-30", 1, "30% Cold Debuff"},
      {"SUMMON-wolf", 1, "Summons a wolf"},
      {"ACCURACY-2-1-3", 7, "+4 To-Hit"},
      {"SHOOT_EVERY-5-2", 4, "2 Shots"},
      {"SHOOT_EVERY-5-2", 10, "3 Shots"},
      {"SHOOT_EVERY-10-1", 1, "1 Shot"},
      {"DAMAGE_PER_LEVEL-3", 0, "Damage x1"},
      {"DAMAGE_PER_LEVEL-3", 7, "Damage x3"},
      {"LVLBONUS-2-5", 4, "No Damage Bonus"},
      {"LVLBONUS-2-5", 10, "+4 Damage"},
      {"NO_SUCH_EFFECT-3", 1, "Unknown"},
      {"BONUSDAMAGE", 1, "Unknown"},
      {"SPEED-fast", 1, "Unknown"},
      {"DMGRESIST-FIRE", 1, "Unknown"},
      {"SHOOT_EVERY-0-2", 1, "Unknown"},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(describeEffects(Effects(one.token), one.level), one.phrase) << one.token;
  }
}

}  // namespace
}  // namespace hollowmere
