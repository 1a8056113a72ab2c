// The fixture for the rules of combat: a player with round numbers in the arena, and skills and
// monsters that a test makes up as it goes, so that tuning the shipped content breaks nothing.
#pragma once

#include <string>
#include <string_view>

#include "items/item_types.h"
#include "shell/store/level_cache.h"
#include "support/arena.h"
#include "support/game_test.h"

namespace hollowmere {

class FightTest : public GameTest {
 protected:
  static constexpr int kFullHealth = 1000;  // Of the player and of a made-up monster.
  static constexpr Pos kBeside = kArenaCentre + Pos{1, 0};

  // The player has no skills, armour or defences, and deals 10 damage every 10 ticks. A death
  // rebuilds the level cache and with it brings the club back.
  void SetUp() override;

  // Each makes a row and returns its id. `columns` is the SET clause of an UPDATE on that row.
  SkillId skill(std::string_view effect, std::string_view columns = "");
  // A "goblin" of level 1 without armour or defences, which deals 10 damage every 10 ticks.
  std::string monsterKind(std::string_view columns = "");
  // The same two under a given id, in place of any shipped row of that id.
  void defineSkill(std::string_view id, std::string_view effect, std::string_view columns = "");
  void defineMonster(std::string_view id, std::string_view columns = "");
  void teach(std::string_view kind, std::string_view skill, std::string_view type, int chance,
             std::string_view combo = "");
  void changeContent(const std::string& sql);

  // Places a monster of a new kind and brings it into the fight.
  CombatantId foe(std::string_view columns = "", Pos cell = kBeside);
  // A pet of a new kind on the player's cell.
  CombatantId givePet(int power = 100, std::string_view columns = "");
  // Puts on a made-up piece of gear that carries one effect; the player's numbers stay as they
  // were.
  static ItemId wear(ItemType type, const ItemEffect& effect);
  // A buff with this effect string, for 100 rounds.
  SkillId buff(CombatantId holder, std::string_view effect, int value1 = 0,
               std::string_view columns = "");

  // In place of any rolls that are still scripted.
  static void nextRolls(std::initializer_list<int> rolls);
  // What one attack with these first rolls takes off its target.
  static int damageOf(CombatantId attacker, CombatantId target, std::string_view skill = "",
                      std::initializer_list<int> rolls = {10});

  static CombatRecord& player() { return *findCombatant(kPlayer); }
  static int health(CombatantId id);
  static int nextAction(CombatantId id);
  // The lines of the log that contain `part`.
  static int timesLogged(std::string_view part);

 private:
  int madeUp_ = 0;
};

}  // namespace hollowmere
