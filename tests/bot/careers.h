// Who the automatic player sets out to be. A class grows by the use of its skills, so following a
// career means leaving the skills of every other class alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "combat/skills/skill_list.h"
#include "support/game_host.h"

namespace hollowmere::bot {

enum class Path { Warrior, Cleric, Mage };
inline constexpr Path kPaths[] = {Path::Warrior, Path::Cleric, Path::Mage};

std::string_view pathName(Path path);

struct Career {
  Path path = Path::Warrior;
  // The start class, and those to be taken up as they are offered.
  std::array<std::string_view, 3> classes;

  // A skill of one of its classes, or of no class at all.
  bool allows(std::string_view skill) const;
  // Such as "Warrior/Defender".
  std::string name() const;
};

// Consecutive seeds go through the paths, then through the races, then through a path's careers.
Career careerOfSeed(std::int64_t seed);
NewCharacter characterOfSeed(std::int64_t seed);

// The skill's class is on offer and has earned nothing yet. Unless it does soon, the offer lapses.
bool opensNewClass(std::string_view skill);

// Experience goes to the classes whose skills a fight has used. A fight that uses none shares it by
// what each class has banked, and so feeds classes that the career never meant to grow.
bool isFightUnclaimed();
// The skill's class is still below its last level, so that using it claims experience.
bool growsItsClass(std::string_view skill);
// Using the skill now would claim the fight for its class.
bool canClaimWith(const SkillInfo& skill);

}  // namespace hollowmere::bot
