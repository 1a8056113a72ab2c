// A game with a few plain classes and monsters in place of the shipped ones, for the rules of
// magic.
#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "combat/fight/clock.h"
#include "combat/fight/combatants.h"
#include "combat/magic/buff_effects.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/casting.h"
#include "combat/magic/pets.h"
#include "shell/store/derived_stats.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"
#include "support/arena.h"
#include "support/fight_test.h"

namespace hollowmere {

struct TestSpell {
  std::string id;
  std::string effect;
  std::string type = "magic";
  int delay = 5;
  int stamina = 0;
  std::string animation;
  std::string sound;
};

struct TestMonster {
  std::string id;
  int level = 0;
  int speed = 0;
  std::string type;
  std::string group;
  std::string named;
  std::string resistance;
};

class MagicTest : public FightTest {
 protected:
  // The game begins in `start`, once the test has named its spells and monsters.
  void SetUp() override {}

  // Every spell rolls 10 fire damage. The Mage teaches them all, so its level is their level.
  // Every monster has 1000 health and never attacks; "dummy" is always there.
  void start(std::initializer_list<TestSpell> spells,
             std::initializer_list<TestMonster> monsters = {}) {
    std::string sql = "DELETE FROM monsters; DELETE FROM monster_skills; DELETE FROM class_skills;";
    for (const TestSpell& spell : spells) sql += spellRows(spell);
    sql += monsterRow({.id = "dummy"});
    for (const TestMonster& monster : monsters) sql += monsterRow(monster);
    addContent(sql);
    startNewGame();
    enterArena();
    setStat("base_hp", 990);
    setStat("con", 10);
    setStat("c_hp", getHP());
    refreshPCStats();
  }

  static void setSpellLevel(int level) {
    db().exec("UPDATE qv2_classes SET level=? WHERE class='Mage'", level);
  }

  static CombatantId dummyAt(Pos offset) { return placeMob("dummy", kArenaCentre + offset); }
  static CombatantId fightDummyAt(Pos offset) {
    const CombatantId mob = dummyAt(offset);
    inCombatCheck(mob);
    return mob;
  }
  static bool isHurt(CombatantId id) {
    return id == kPlayer ? getStat("c_hp") < getHP() : combatant(id).chp < combatant(id).hp;
  }

  static void buffSelf(std::string_view skill) { castBuff(kPlayer, kPlayer, skill); }
  static Buff playerBuff(std::string_view skill) {
    const std::vector<Buff> buffs = buffsOf(kPlayer);
    const auto found = std::ranges::find(buffs, skill, &Buff::skill);
    return found == buffs.end() ? Buff{} : *found;
  }

  static int strikes() { return timesLogged("You automatically hit."); }

 private:
  static std::string spellRows(const TestSpell& spell) {
    return fmt::format(
        "INSERT OR REPLACE INTO dng_skills (id, name, effect, skill_type, delay, stamina, "
        "animation, sound, damage_type, min_damage, max_damage, icon, cast_icon) "
        "SELECT '{0}', '{0}', '{1}', '{2}', {3}, {4}, '{5}', '{6}', 'FIRE', 10, 10, icon, "
        "cast_icon "
        "FROM dng_skills WHERE id='magicdart';"
        "INSERT INTO class_skills VALUES ('Mage', '{0}', 99);",
        spell.id, spell.effect, spell.type, spell.delay, spell.stamina, spell.animation,
        spell.sound);
  }

  static std::string monsterRow(const TestMonster& monster) {
    return fmt::format(
        "INSERT INTO monsters (monster_id, name, level, speed, mob_type, mob_group, named, "
        "resistance, file, hp, stamina, attack_delay, mob_effect) "
        "VALUES ('{0}', '{0}', {1}, {2}, '{3}', '{4}', '{5}', '{6}', 'petwolf12', 1000, 10, 10, "
        "'NOATTACK,NOMOVE');",
        monster.id, monster.level, monster.speed, monster.type, monster.group, monster.named,
        monster.resistance);
  }
};

}  // namespace hollowmere
