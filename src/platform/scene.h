// The objects behind the display list's handles, and the walk over them that hosts draw from and
// touches are tested against. The game itself sees only display.h.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/display.h"

namespace platform {

// What makes an object take the touches that land on it. Without a handler it swallows them.
struct Control {
  std::string id;
  Box box;  // Relative to the object's position.
  Node face;
  Node pressedFace;
  ButtonHandler handler;
};

enum class ObjectKind : std::uint8_t { Group, Image, Rect, Text };

struct DisplayObject {
  ObjectKind kind = ObjectKind::Group;
  bool mirrored = false;
  // For the text field: only the end of a text wider than this shows, and a caret may follow it.
  double clipWidth = 0;
  bool caret = false;
  Point position;
  double width = 0;
  double height = 0;
  double alpha = 1;
  double rotation = 0;
  Rgba tint = kWhite;
  RectStyle rect;
  TextStyle font;
  std::string text;  // An image's path, or a text.
  std::shared_ptr<const Control> control;
};

// An object as the walk meets it: where it stands on the screen and how solid it is there.
struct Placed {
  Node node;
  const DisplayObject& object;
  Point at;
  double alpha;

  Box box() const { return Box::around(at, object.width, object.height); }
};

class Scene {
 public:
  // The game's stage lies under the layers of the platform's own controls.
  struct Layers {
    Node stage;
    Node textField;
    Node service;
    Node alert;
    Node banner;
  };

  Scene();

  const Layers& layers() const { return layers_; }
  Node add(DisplayObject object, Node parent);
  void reparent(Node child, Node parent);
  void remove(Node node);
  void clear(Node group);
  std::vector<Node> children(Node group) const;

  // Null for a stale handle. Asking to edit marks the scene as changed.
  const DisplayObject* find(Node node) const;
  DisplayObject* edit(Node node);
  // Whether `node` is `group` or lies within it.
  bool contains(Node group, Node node) const;

  // Whether anything has changed since the last call.
  bool takeChanged();
  bool hasChanged() const { return changed_; }
  std::size_t size() const { return slots_.size() - free_.size(); }

  // Back to front, leaving out whatever is fully transparent.
  void forEachVisible(const auto& visit) const { walk(kRoot, {}, 1, visit); }

 private:
  struct Slot {
    DisplayObject object;
    std::uint32_t generation = 1;
    std::uint32_t parent = 0;
    std::vector<std::uint32_t> children;
  };
  static constexpr std::uint32_t kRoot = 0;

  Node handle(std::uint32_t slot) const { return {slot, slots_[slot].generation}; }
  void detach(std::uint32_t slot);
  void release(std::uint32_t slot);

  void walk(std::uint32_t group, Point origin, double alpha, const auto& visit) const {
    for (const std::uint32_t index : slots_[group].children) {
      const DisplayObject& object = slots_[index].object;
      if (object.alpha <= 0) continue;
      const Placed placed{handle(index), object, origin + object.position, alpha * object.alpha};
      visit(placed);
      if (object.kind == ObjectKind::Group) walk(index, placed.at, placed.alpha, visit);
    }
  }

  std::deque<Slot> slots_;
  std::vector<std::uint32_t> free_;
  Layers layers_;
  bool changed_ = true;
};

}  // namespace platform
