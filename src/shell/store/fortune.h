// The gold and manastones that pass from one character to the next. They wait in the settings,
// under the names of their stats.
#pragma once

namespace hollowmere {

// Copies the character's gold and manastones into the bank.
void bankFortune();
// Hands the new character its share of the gold and all manastones, and empties the bank.
void inheritFortune();

}  // namespace hollowmere
