// Rough expectations of what an attack, a heal or a monster will do: the sums that a practised
// player does by feel. They roll no dice and need not be exact.
#pragma once

#include <string_view>

#include "combat/skills/skill_list.h"
#include "shell/helpers/types.h"

namespace hollowmere::bot {

// The damage of one use on one monster, misses and lingering effects counted in. The empty skill is
// a plain strike.
double expectedDamage(const SkillInfo& skill, CombatantId target);
// The ticks until the player may act again.
int ticksOf(const SkillInfo& skill);
// The health that a heal, a regeneration or a shield is worth; 0 for any other skill.
double expectedRelief(const SkillInfo& skill);
// The damage that the monster deals to the player in a round.
double threatOf(CombatantId monster);

// The mean of a number, or of dice such as "2d4".
double meanOfDice(std::string_view dice);

}  // namespace hollowmere::bot
