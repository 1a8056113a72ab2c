// Who is in the fight: the save table `combat_mobs`, with each combatant's next action, defence
// cooldowns and queued spell, and the record of the once-per-combat skills used. All times are
// combat ticks. Writing to a combatant that is not in the fight does nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

enum class Defense { Block, Parry, Dodge, Resist };
inline constexpr Defense kDefenses[] = {Defense::Block, Defense::Parry, Defense::Dodge,
                                        Defense::Resist};

// "block", "parry", "dodge" or "resist", which is also the id of the skill.
std::string_view defenseName(Defense defense);

// The ticks that the defence takes to recover; 0 when the combatant lacks it.
int defenseDelay(CombatantId id, Defense defense);

struct QueuedSpell {
  SkillId skill;                 // "" when nothing is queued.
  CombatantId target = kPlayer;  // kNobody for a spell aimed at the ground.
  Pos ground;
};

struct CombatantRow {
  CombatantId id = kPlayer;
  int next_attack = 0;
  int next_defense[std::size(kDefenses)] = {};
  QueuedSpell queue;
  SkillId combo;

  int readyAt(Defense defense) const { return next_defense[static_cast<int>(defense)]; }
  // The combatant has the defence, and its cooldown is over.
  bool isReady(Defense defense) const;
};

// Drops the table and creates it empty.
void createCombatantTable();
// A row whose action and defences are all ready at `tick`.
void addCombatant(CombatantId id, int tick);
void removeCombatant(CombatantId id);
void removeAllCombatants();

std::optional<CombatantRow> combatantRow(CombatantId id);
// Whose action comes first; on equal ticks the lowest id.
std::optional<CombatantRow> firstInLine();
bool isMobInCombat(CombatantId id);
// The skill of the queued spell; "" when there is none.
SkillId getQueuedAttack(CombatantId id);
// Both in the order they joined. The monsters are all but the player and the pet.
std::vector<CombatantId> combatantIds();
std::vector<CombatantId> monstersInCombat();
int getCombatMobsCount();

// The next action comes `delay` ticks from now.
void setNextAttack(int delay, CombatantId id);
void setNextAttackTick(int tick, CombatantId id);
void setDefenseReadyAt(int tick, Defense defense, CombatantId id);
// An empty record clears the queue.
void setQueuedSpell(CombatantId id, const QueuedSpell& spell);
void setCombo(CombatantId id, std::string_view skill);

// Records the use of a skill; does nothing unless the skill has ONCE_PER_COMBAT.
void addOncePerCombat(std::string_view skill);
void clearOncePerCombat();
// Refills `qv2_combat_once` from the save, for a fight that is resumed.
void loadOncePerCombat();

}  // namespace hollowmere
