/*
 * Converts loosely typed database values between whole numbers, reals and text, and finds them in
 * a row by column name. Conversions don't fail: what can't be read as a number counts as 0, and
 * what is out of range is clamped.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/database.h"

namespace platform {
namespace {

// Doubles below this size convert to 64 bits safely.
constexpr double kLargestWhole = 9e18;

// Rows return references, so a missing value needs an object that outlives the call.
const Value kAbsent;

}  // namespace

Value::Value(double number) {
  // 3.0 is held as the whole number 3 and so prints as "3"; 2.5 and infinity stay real. NaN sets
  // nothing, which leaves the value in its default state.
  if (number == std::floor(number) && std::abs(number) < kLargestWhole) {
    held_ = static_cast<std::int64_t>(number);
  } else if (!std::isnan(number)) {
    held_ = number;
  }
}

double Value::toDouble() const {
  if (const auto* whole = std::get_if<std::int64_t>(&held_)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&held_)) return *real;
  if (const auto* text = std::get_if<std::string>(&held_)) return parseNumber(*text).value_or(0);
  return 0;
}

std::int64_t Value::toInt64() const {
  if (const auto* whole = std::get_if<std::int64_t>(&held_)) return *whole;
  // Rounds towards minus infinity, so -2.5 gives -3, and clamps before the cast, which is
  // undefined for doubles out of range.
  return static_cast<std::int64_t>(
      std::clamp(std::floor(toDouble()), -kLargestWhole, kLargestWhole));
}

int Value::toInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

std::string Value::toText() const {
  if (const auto* text = std::get_if<std::string>(&held_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&held_)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&held_)) return fmt::format("{:.14g}", *real);
  return "";
}

std::optional<double> parseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const char* const end = text.data() + text.size();
  double number = 0;
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  // The whole text must be a finite number: " 12 " gives 12, while "12abc", "inf" and blank text
  // give nothing.
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

const Value& Row::operator[](std::string_view column) const {
  for (std::size_t index = 0; index < values_.size(); ++index) {
    if ((*columns_)[index] == column) return values_[index];
  }
  return kAbsent;
}

const Value& Row::first() const {
  return values_.empty() ? kAbsent : values_.front();
}

}  // namespace platform
