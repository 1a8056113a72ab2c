// The yes/no questions of the map. A question takes every touch while it is up, but a fight goes on
// beneath it, and questions raised together are answered one after another, so the player may have
// died or left the area by the time of the answer.
#pragma once

#include <functional>
#include <string>

namespace hollowmere {

// Offers "NO" and "YES". A yes counts only during the visit in which the question was asked.
void askYesNo(std::string title, std::string message, std::function<void()> onYes);

}  // namespace hollowmere
