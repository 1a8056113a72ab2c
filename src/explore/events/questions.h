// The yes/no questions of the map. An alert leaves the map open, so the player may have walked on,
// left the area or died by the time of the answer.
#pragma once

#include <functional>
#include <string>

namespace hollowmere {

// Offers "NO" and "YES". A yes counts only during the visit in which the question was asked.
void askYesNo(std::string title, std::string message, std::function<void()> onYes);

}  // namespace hollowmere
