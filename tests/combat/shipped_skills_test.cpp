// The shipped content in the real game: every skill is used once and gives the turn back, every
// description fits its box, and the final boss fights to the end.
#include <set>

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/fight/melee.h"
#include "combat/fight/roster.h"
#include "combat/magic/area_spells.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "combat/skills/skill_list.h"
#include "platform/controls.h"
#include "screen/abilities/ability_bar.h"
#include "screen/abilities/effect_phrases.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/game_test.h"
#include "world/placed_mobs.h"
#include "world/specials.h"

namespace hollowmere {
namespace {

// Far above what the player can lose in these tests, so that a skill which costs or takes health
// does not end the run early.
constexpr int kUnkillable = 100'000;

// A run sets a fresh scene, uses one skill, checks that the player has his turn back, and then
// trades a plain blow to let the aftermath play out. The same steps serve the player's skills and
// those of monsters.
class ShippedSkills : public GameTest {
 protected:
  // The sparring partner hits back softly and outlasts any blow; the corpse is there to be raised.
  void SetUp() override {
    addContent(
        "INSERT INTO monsters (monster_id, name, file, level, hp, stamina, to_hit, attack_delay, "
        "min_damage, max_damage, speed) "
        "VALUES ('partner', 'partner', 'petwolf12', 5, 5000, 50, 20, 10, 1, 2, 10)");
    startNewGame();
    db().exec("UPDATE qv2_classes SET level=6");
    setStat("base_hp", kUnkillable);
    setStat("health_potions", 9);
  }

  // Clears the fight, pet, buffs, mobs and specials of the skill before, then builds the arena and
  // lays the corpse under the player. Health and stamina are refilled last, when their maximum no
  // longer includes old buffs. Learned skills are left alone, which is what lets the passive ones
  // pile up.
  static void setScene() {
    removeAllCombatants();
    endCombat();
    clearPetStats();
    createBuffTable();
    deleteDungeonMobs();
    deleteDungeonSpecials();
    enterArena();
    setDungeonSpecial({.at = kArenaCentre, .special = kCorpseImage, .monster_id = "partner"});
    setStat("c_hp", getHP());
    setStat("c_stamina", getStamina());
  }

  // A failed ASSERT leaves this helper but not its caller, so the loop goes on to the next skill.
  // In a fight the player must also be first in line with no skill still queued.
  void expectTurnBack() {
    ASSERT_TRUE(settle());
    EXPECT_FALSE(game.modal);
    EXPECT_FALSE(game.pc_is_dead);
    if (game.combat > 0) {
      EXPECT_EQ(firstInLine()->id, kPlayer);
      EXPECT_EQ(firstInLine()->queue.skill, "");
    }
  }

  // A plain round after the skill, so that whatever it left behind acts as well.
  void exchangeBlows(CombatantId foe) {
    // The skill may have killed or charmed its target, and then there is nobody left to strike.
    if (!isAlive(foe) || isPet(foe)) return;
    run([foe] { meleeCombat(foe, Direction::Right); });
    expectTurnBack();
  }

  // Picks the road by which the game would use the skill: a passive one shows itself in a plain
  // blow, a skill that is no spell goes along with a blow, a ground spell is queued on the foe's
  // cell, and the others are cast on the player or the foe.
  static void useAsPlayer(const SkillInfo& skill, CombatantId foe) {
    if (skill.skill_type == "base") {
      meleeCombat(foe, Direction::Right);
    } else if (!isSpell(skill.id)) {
      meleeCombat(foe, Direction::Right, skill.id);
    } else if (skill.skill_target == SkillTarget::Ground) {
      queueGTAoE(kPlayer, combatant(foe).pos, skill.id);
    } else {
      magicCombat(kPlayer, skill.skill_target == SkillTarget::Self ? kPlayer : foe, skill.id);
    }
  }

  static void useAsMonster(const SkillInfo& skill, CombatantId mob) {
    // Input is locked as during a monster's turn, so expectTurnBack() also proves that the lock is
    // released afterwards.
    game.modal = true;
    if (!isSpell(skill.id)) return meleeAttack(0, mob, kPlayer, skill.id);
    // A buff, or an area centred on the caster, is aimed at the mob itself.
    magicCombat(mob, isBuff(skill.id) || skill.effect.has("PBAOE") ? mob : kPlayer, skill.id);
  }

  void playerUsesEverySkill(bool inAFight) {
    const std::vector<Row> skills =
        contentDb().query("SELECT id FROM dng_skills WHERE id<>?", kIdentifyAbility);
    // Without this an empty table would let the test pass with no skill tried.
    ASSERT_FALSE(skills.empty());
    for (const Row& row : skills) {
      const SkillInfo& skill = skillInfo(row.text("id"));
      SCOPED_TRACE(skill.id);
      setScene();
      addSkill(skill.id);
      const CombatantId foe = placeMob("partner", kArenaCentre + Pos{1, 0});
      // Placing the foe does not start the fight; this does.
      if (inAFight) inCombatCheck(foe);
      run([&] { useAsPlayer(skill, foe); });
      expectTurnBack();
      exchangeBlows(foe);
      // Passive skills pile up, so that they also meet each other.
      if (skill.skill_type != "base") removeSkill(skill.id);
    }
  }
};

TEST_F(ShippedSkills, ThePlayerUsesEachInPeace) {
  playerUsesEverySkill(false);
}

TEST_F(ShippedSkills, ThePlayerUsesEachInAFight) {
  playerUsesEverySkill(true);
}

TEST_F(ShippedSkills, AMonsterThatHasItUsesEach) {
  // The inner query joins main skills and combos into one list, and min(id) takes one monster for
  // each, so a skill that several monsters share is tried once.
  const std::vector<Row> uses = contentDb().query(
      "SELECT min(id) AS monster, skill FROM (SELECT id, skill FROM monster_skills UNION "
      "SELECT id, combo FROM monster_skills WHERE combo<>'') GROUP BY skill");
  ASSERT_FALSE(uses.empty());
  for (const Row& use : uses) {
    SCOPED_TRACE(use.text("skill"));
    setScene();
    const CombatantId mob = placeMob(use.text("monster"), kArenaCentre + Pos{1, 0});
    inCombatCheck(mob);
    setNextAttack(30, kPlayer);
    run([&] { useAsMonster(skillInfo(use.text("skill")), mob); });
    expectTurnBack();
    exchangeBlows(mob);
  }
}

TEST_F(ShippedSkills, EachIsDescribedInTwoLinesOfKnownWords) {
  constexpr int kHighLevel = 99;
  for (const Row& row : contentDb().query("SELECT id FROM dng_skills")) {
    const SkillInfo& skill = skillInfo(row.text("id"));
    // A skill without its own text is described from its effects, at a high level so that the
    // numbers are long.
    const std::string text =
        skill.description.empty() ? describeEffects(skill.effect, kHighLevel) : skill.description;
    SCOPED_TRACE(skill.id + ": " + text);
    EXPECT_EQ(text.find("Unknown"), std::string::npos);
    const auto heightOf = [](std::string_view words) {
      return platform::newWrappedText(words, {}, 35, {}).height();
    };
    // The limit is the height of a sample of two lines in the same size, so it holds for whatever
    // font is in use.
    EXPECT_LE(heightOf(text), heightOf("two\nlines"));
  }
}

TEST_F(ShippedSkills, TheFinalBossUsesItsOwnAndItsDeathWinsTheGame) {
  setScene();
  const CombatantId boss = placeMob("bigbad1", kArenaCentre + Pos{1, 0});
  setStat("bigbad", boss);
  // Holds the names still to be seen; one is struck off when its banner appears, and the set that
  // is left names the missing skills if the test fails.
  std::set<std::string> unseen;
  for (const char* skill : {"m_drowning_grasp", "m_kingsfall", "m_black_tide", "m_hollow_crown",
                            "m_call_skeleton_lord"}) {
    unseen.insert(getSkillName(skill));
  }

  // The boss chooses its skills itself, so the rounds repeat until all five have come. The limit
  // ends the test if one never does.
  for (int round = 0; round < 1000 && !unseen.empty(); ++round) {
    // Both sides are healed before each round, so that neither dies before the list is empty.
    setMobHealth(boss, combatant(boss).hp);
    setStat("c_hp", getHP());
    run([boss] { meleeCombat(boss, Direction::Right); });
    // Timers are run one by one because a banner may be gone again by the time everything has
    // settled.
    while (game.modal && runNextTimer()) {
      std::erase_if(unseen, [this](const std::string& name) { return showsText("*** " + name); });
    }
    expectTurnBack();
  }
  EXPECT_THAT(unseen, testing::IsEmpty());

  setMobHealth(boss, 1);
  // One hit is now enough, but a blow can miss, so the player strikes until the boss is dead.
  for (int round = 0; round < 1000 && isAlive(boss); ++round) {
    setStat("c_hp", getHP());
    run([boss] { meleeCombat(boss, Direction::Right); });
    ASSERT_TRUE(settle());
  }
  EXPECT_TRUE(showsText("put an end to Hollow King"));
}

}  // namespace
}  // namespace hollowmere
