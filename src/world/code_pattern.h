// How tables name cell codes and template tokens: "well" is that code alone, and "GT_*" every code
// that begins so. The first matching row of a table counts.
#pragma once

#include <cstddef>
#include <string_view>

namespace hollowmere {

constexpr bool matchesCode(std::string_view pattern, std::string_view code) {
  // Whole maps are run through the tables, and the first letter settles nearly every row.
  if (code.empty() || code.front() != pattern.front()) return false;
  if (pattern.back() != '*') return code == pattern;
  return code.starts_with(pattern.substr(0, pattern.size() - 1));
}

// Null when no row's `code` matches.
template <typename TableRow, std::size_t Size>
const TableRow* rowForCode(const TableRow (&table)[Size], std::string_view code) {
  for (const TableRow& row : table) {
    if (matchesCode(row.code, code)) return &row;
  }
  return nullptr;
}

}  // namespace hollowmere
