// The classes that the character holds or is offered, side by side in `qv2_classes`, each with its
// own level and banked experience. Their levels also give every skill its power.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/types.h"

namespace hollowmere {

inline constexpr int kMaxClassLevel = 10;

struct HeldClass {
  std::string name;
  int level = 0;  // 0 while the class is only offered.
  std::int64_t xp = 0;
  std::int64_t overall = 0;  // The character's experience when the row was added.
};

// Drops the table and creates it with the three classes that every character is offered.
void createClassTable();

// In the order they were added.
std::vector<HeldClass> heldClasses();

// The overall level: the number of class levels gained.
int getPCLevel();
int getClassLevel(std::string_view name);
std::int64_t getClassXP(std::string_view name);
// The highest level in a class that teaches the skill.
int getSkillClassLevel(std::string_view skill);
int getBaseClassLevel(std::string_view base);
// A monster's level, or the player's summed levels in the skill's schools; at least 1.
int getAbilityLevel(CombatantId id, std::string_view skill);

// Whether the character meets the class's requirements and restrictions.
bool canbeClass(std::string_view name);
// Whether a class that its restrictions name is above level 0. Levels never fall, so a class
// once barred stays barred.
bool isBarred(std::string_view name);

// Adds the class's row at level 0; false when it has one already.
bool addHeldClass(std::string_view name);
// A class without a row gets one.
void raiseClassLevel(std::string_view name);
void bankClassXP(std::string_view name, std::int64_t amount);
// Deletes the rows without experience.
void dropUnusedClasses();
void dropHeldClass(std::string_view name);

}  // namespace hollowmere
