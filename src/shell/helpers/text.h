// Text handling for the game's compound strings: cells, effect tokens, button ids and map rows.
// Positions count bytes from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hollowmere {

// Trims every piece but the last (none when splitting at blanks) and drops an empty last piece.
std::vector<std::string> explode(std::string_view text, char separator);

// What follows the first "_" of a cell code or a template token, up to the next; "" without one.
std::string secondWord(std::string_view code);

std::string substr(std::string_view text, int start);
std::string substr(std::string_view text, int start, int length);
std::string left(std::string_view text, int count);
// 0 when `part` does not occur.
int strpos(std::string_view text, std::string_view part);
int strlen(std::string_view text);
std::string trim(std::string_view text);
// The first letter in upper case and the others in lower case.
std::string proper(std::string_view text);
std::string lower(std::string_view text);
std::string upper(std::string_view text);

// The number that a text spells, rounded down; 0 when it spells none.
int toInt(std::string_view text);
// "+2", "0" or "-1".
std::string withSign(int number);

}  // namespace hollowmere
