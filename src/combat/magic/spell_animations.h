// How spells look and sound: bolts, flashes, rings and glows. Nothing waits for an animation, and
// every image removes itself.
#pragma once

#include <string>
#include <string_view>

#include "shell/helpers/types.h"

namespace hollowmere {

struct SpellAnimation {
  std::string icon;  // A file under graphics/effects/.
  Pos from;          // The caster's cell.
  Pos to;            // The target's cell, or the centre of an area.
  double time = 0;   // How long a projectile travels.
  double delay = 0;
  int radius = 1;
};

// `kind` is a word of the skills' `animation` column; an unknown one draws nothing.
void castAnimation(std::string_view kind, const SpellAnimation& animation);

// Plays a skill between two combatants and returns its flight time in milliseconds.
int castSpellAnimation(CombatantId caster, CombatantId target, std::string_view skill);
// One bolt between two combatants.
void animateSpellEffect(CombatantId from, CombatantId to, std::string_view icon);

// The earthquake jolts the map to and fro for about a second.
void shakeMap();

void castSpellSound(std::string_view skill);

}  // namespace hollowmere
