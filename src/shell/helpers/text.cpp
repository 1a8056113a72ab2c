/*
 * Implements the 1-based text functions on top of string_view, whose positions start at 0. The
 * substr with a length does the conversion and the bounds checks, and left, proper and the shorter
 * substr rely on it.
 */
#include "shell/helpers/text.h"

#include <algorithm>

#include "platform/database.h"

namespace hollowmere {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

// Only ASCII letters change, whatever the locale.
std::string withLettersMoved(std::string_view text, char from, char to) {
  std::string changed(text);
  for (char& letter : changed) {
    if (letter >= from && letter <= from + ('z' - 'a'))
      letter = static_cast<char>(letter - from + to);
  }
  return changed;
}

}  // namespace

std::vector<std::string> explode(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces in the middle are kept: "a,,b" gives "a", "" and "b". Each pass cuts the piece
  // and its separator off the front, so what remains at the end is the last piece.
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    const std::string_view piece = text.substr(0, end);
    pieces.push_back(separator == ' ' ? std::string(piece) : trim(piece));
    text.remove_prefix(end + 1);
  }
  if (!text.empty()) pieces.emplace_back(text);
  return pieces;
}

std::string secondWord(std::string_view code) {
  const std::vector<std::string> words = explode(code, '_');
  return words.size() > 1 ? words[1] : "";
}

std::string substr(std::string_view text, int start) {
  return substr(text, start, strlen(text));
}

std::string substr(std::string_view text, int start, int length) {
  // A start beyond the text must be caught here, since string_view::substr throws for one. A start
  // below 1 counts as 1 without shortening the length: ("abc", 0, 2) gives "ab".
  if (length <= 0 || start > strlen(text)) return "";
  return std::string(text.substr(static_cast<std::size_t>(std::max(start, 1) - 1),
                                 static_cast<std::size_t>(length)));
}

std::string left(std::string_view text, int count) {
  return substr(text, 1, count);
}

int strpos(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  // Adding 1 leaves 0 free to mean "not found".
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int strlen(std::string_view text) {
  return static_cast<int>(text.size());
}

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Text that is all white space has no first character to cut from.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string proper(std::string_view text) {
  return upper(left(text, 1)) + lower(substr(text, 2));
}
std::string lower(std::string_view text) {
  return withLettersMoved(text, 'A', 'a');
}
std::string upper(std::string_view text) {
  return withLettersMoved(text, 'a', 'A');
}

int toInt(std::string_view text) {
  return platform::Value(text).toInt();
}

std::string withSign(int number) {
  // std::to_string already writes the minus.
  return (number > 0 ? "+" : "") + std::to_string(number);
}

}  // namespace hollowmere
