// Points, boxes and colours of the logical screen: 320 x 480 units, x to the right and y downwards.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 480;

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }

  constexpr Point() = default;
  // A constructor, so that braces take whole numbers as well as fractions.
  constexpr Point(auto atX, auto atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}
};

// A box given by its top-left corner and its size.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Box() = default;
  constexpr Box(auto left, auto top, auto across, auto down)
      : x(static_cast<double>(left)),
        y(static_cast<double>(top)),
        width(static_cast<double>(across)),
        height(static_cast<double>(down)) {}

  static constexpr Box around(Point middle, double across, double down) {
    return {middle.x - across / 2, middle.y - down / 2, across, down};
  }

  bool operator==(const Box&) const = default;
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Box movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
  // The edges count as inside.
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

inline constexpr Box kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kBlack{0, 0, 0};
inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kTransparent{0, 0, 0, 0};

}  // namespace platform
