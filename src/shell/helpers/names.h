// How a character's name is shown: the longest that a name may be, and the cut of one that is
// longer, wherever a screen shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hollowmere {

// The most characters that a name may have: eleven of the font's widest letters still end before
// the Score column of the high-score table.
inline constexpr std::size_t kLongestName = 11;

// A name as the screens show it. One saved before names had a limit is cut to it.
std::string shownName(std::string_view name);

}  // namespace hollowmere
