// Every timed effect on a combatant is a row of `combat_buffs` that names a skill; what the row
// does comes from that skill's effect string. In a fight a row's duration is the last tick at which
// it is in force, and outside one the ticks that remain.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "combat/skills/effects.h"
#include "shell/helpers/types.h"

namespace hollowmere {

struct Buff {
  CombatantId holder = kPlayer;
  SkillId skill;
  int duration = 0;
  int level = 1;   // The holder's ability level for the skill when the row was written.
  int value1 = 0;  // Stacks, charges or the points left in a shield.
  int value2 = 0;  // 1 for the active song or stance.
};

// Drops the table and creates it empty.
void createBuffTable();

// Both replace the holder's row of the skill, and the new row is the last in the table.
void setBuff(std::string_view skill, double rounds, CombatantId holder = kPlayer, int value1 = 0,
             int value2 = 0);
void setBuffbySegment(std::string_view skill, int ticks, CombatantId holder = kPlayer,
                      int value1 = 0, int value2 = 0);
// The first call writes the row with one stack; later ones add a stack and leave the duration.
void setRollingDebuff(std::string_view skill, CombatantId holder, int rounds);

// These change a row that exists and never create one.
void setBuffDuration(std::string_view skill, int rounds, CombatantId holder);
void addBuffValue1(std::string_view skill, CombatantId holder, int amount, int rounds = 0);
// Returns what is left. The row stays even at 0.
int removeBuffValue1(std::string_view skill, CombatantId holder, int amount, int rounds = 0);
// Returns the points that the shield took; a spent shield is removed.
int damageMagicShield(std::string_view skill, CombatantId holder, int amount);

void removeBuff(std::string_view skill, CombatantId holder = kPlayer);
void removeBuffsOf(CombatantId holder);
// Removes the player's buffs that last only as long as a level.
void clearLevelBuffs();

// In a fight: removes the rows that have run out at the current tick.
void buffCheck();
// Outside a fight: takes `ticks` off every row and removes those at 0 or below.
void ageBuffs(int ticks);
// After a fight that ended at `tick`: keeps only the rows of the player and of `pet` (kNobody for
// none), and turns their durations back into remaining ticks.
void rebaseBuffs(int tick, CombatantId pet);

// Both in table order.
std::vector<Buff> allBuffs();
std::vector<Buff> buffsOf(CombatantId holder);

bool hasBuff(std::string_view skill, CombatantId holder = kPlayer);
// 1 without a row.
int getBuffLevel(std::string_view skill, CombatantId holder);
int getBuffValue1(std::string_view skill, CombatantId holder = kPlayer);

// The holder's latest row whose skill has the named effect.
std::optional<Buff> buffWithEffect(std::string_view effect, CombatantId holder = kPlayer);
bool hasBuffEffect(std::string_view effect, CombatantId holder = kPlayer);
// That row's skill; "" when there is none.
SkillId getBuffEffectPower(std::string_view effect, CombatantId holder = kPlayer);
// The effect as that row's skill holds it; an absent one when there is no such row.
const Effect& buffEffect(std::string_view effect, CombatantId holder);
// That row's `value1`; 0 when there is none.
int buffStacks(std::string_view effect, CombatantId holder);

bool isBuff(std::string_view skill);
bool isDebuff(std::string_view skill);

}  // namespace hollowmere
