// The labels that rise over the combatants: damage, healing, misses and announcements. Those raised
// in one turn appear one after the other. A combatant that is no longer on the level gets none.
#pragma once

#include <string_view>

#include "shell/helpers/colours.h"

namespace hollowmere {

// `cellsAbove` starts the label higher than usual.
void floatingText(std::string_view text, Colour colour = Colour::White, CombatantId id = kPlayer,
                  double size = 16, int cellsAbove = 0);
// Points of damage or healing.
void floatingNumber(int amount, Colour colour, CombatantId id);
void floatingDefense(std::string_view text, CombatantId id);
// Names the skill that a mob uses, unless it costs nothing.
void announceSkill(CombatantId mob, std::string_view skill, double size);

// The red flash over the whole screen.
void PCGotHit();

}  // namespace hollowmere
