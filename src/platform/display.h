// The display list: a tree of groups, images, rectangles and texts that the host draws back to
// front. The game holds its objects by handles, which know when their object is gone: every
// operation on a stale or empty handle does nothing, and every question gives zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

enum class Font : std::uint8_t {
  System,
  SystemBold,
  Typewriter,  // A bold slab serif.
};

enum class Align : std::uint8_t { Left, Center, Right };

struct RectStyle {
  Rgba fill = kTransparent;
  double radius = 0;
  Rgba stroke = kTransparent;
  double strokeWidth = 0;  // Centred on the edge.
};

struct TextStyle {
  double size = 12;
  Rgba colour = kWhite;
  Font font = Font::System;
  Align align = Align::Left;
};

// The height of a line of text, and the step between wrapped lines, as a multiple of the font size.
inline constexpr double kLineHeight = 1.3;

class Node {
 public:
  Node() = default;

  bool exists() const;
  bool operator==(const Node&) const = default;

  // Within the parent: the centre of an image or a rectangle, the origin of a group, and for a text
  // the point of its top edge that it is aligned on.
  Point position() const;
  void setPosition(Point position) const;
  void moveBy(Point offset) const;

  // Of a group: the extent of its children from its origin, rightwards and downwards. Of a text:
  // its line as the host draws it.
  double width() const;
  double height() const;
  // Images and rectangles keep their centre.
  void setSize(double width, double height) const;

  // From 0 to 1. A group's alpha multiplies its children's.
  double alpha() const;
  void setAlpha(double alpha) const;

  // Images only. Degrees, clockwise.
  void rotateBy(double degrees) const;
  void setMirrored(bool mirrored) const;

  // A rectangle's fill, a text's colour or an image's tint.
  void setColour(Rgba colour) const;
  void setText(std::string_view text) const;

  // Moves `child` from wherever it is to the top of this group, and returns it.
  Node insert(Node child) const;
  std::vector<Node> children() const;
  // Removes the children of this group.
  void clear() const;
  // Removes the object and everything in it.
  void remove() const;

 private:
  friend class Scene;
  Node(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A new object stands on the stage, above everything else, until it is inserted into a group.
Node newGroup();
// `path` is relative to the resource directory. A missing file draws nothing.
Node newImage(std::string_view path, Box box);
Node newRect(Box box, RectStyle style);
Node newText(std::string_view text, Point top, TextStyle style);

}  // namespace platform
