// What the tests of magic add to a fight: spells that the Mage teaches, and harmless targets.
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

class MagicTest : public FightTest {
 protected:
  // It takes 5 ticks and rolls 10 fire damage. The Mage teaches it, so its level is the Mage's.
  void spell(std::string_view id, std::string_view effect, std::string_view columns = "") {
    defineSkill(id, effect,
                with("name = id, skill_type = 'magic', delay = 5, damage_type = 'FIRE', "
                     "min_damage = 10, max_damage = 10",
                     columns));
    changeContent(fmt::format("INSERT INTO class_skills VALUES ('Mage', '{}', 99)", id));
  }
  void harmlessKind(std::string_view id, std::string_view columns = "") {
    defineMonster(id, with(kHarmless, columns));
  }

  static void setSpellLevel(int level) {
    db().exec("UPDATE qv2_classes SET level=? WHERE class='Mage'", level);
  }

  CombatantId dummyAt(Pos offset) {
    return placeMob(monsterKind(kHarmless), kArenaCentre + offset);
  }
  CombatantId fightDummyAt(Pos offset) { return foe(kHarmless, kArenaCentre + offset); }
  static bool isHurt(CombatantId id) { return health(id) < kFullHealth; }

  static void buffSelf(std::string_view skill) { castBuff(kPlayer, kPlayer, skill); }
  static Buff playerBuff(std::string_view skill) {
    const std::vector<Buff> buffs = buffsOf(kPlayer);
    const auto found = std::ranges::find(buffs, skill, &Buff::skill);
    return found == buffs.end() ? Buff{} : *found;
  }

  static int strikes() { return timesLogged("You automatically hit."); }

 private:
  static constexpr std::string_view kHarmless = "speed = 0, mob_effect = 'NOATTACK,NOMOVE'";

  // A column that is set twice keeps the later value.
  static std::string with(std::string_view usual, std::string_view columns) {
    return fmt::format("{}{}{}", usual, columns.empty() ? "" : ", ", columns);
  }
};

}  // namespace hollowmere
