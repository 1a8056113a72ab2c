// Gaining class levels, and the offers of new classes that follow. A character of version 0 banks
// no class experience: it gains an overall level and spends it by using a skill it does not own.
#pragma once

#include <string_view>

namespace hollowmere {

// Raises every class that has reached its threshold, by one level at most.
void checkForNewClassLevels();

// Version 0: announces a level when the experience has passed the overall threshold.
void checkForNewLevel();
// Version 0: spends an announced level on the class of the skill. Does nothing while no level
// waits.
void check_skill_new_class(std::string_view skill);

}  // namespace hollowmere
