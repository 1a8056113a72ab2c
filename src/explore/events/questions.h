// The yes/no questions of the map. A question leaves the map open, so by the time of the answer the
// player may have walked on, fought, raised further questions, left the area or died.
#pragma once

#include <functional>
#include <string>

namespace hollowmere {

// Offers "NO" and "YES". A yes counts only during the visit in which the question was asked, and
// not once the player has won.
void askYesNo(std::string title, std::string message, std::function<void()> onYes);

}  // namespace hollowmere
