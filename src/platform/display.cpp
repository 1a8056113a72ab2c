/*
 * Implements the display-list handles and the functions that make new objects, all on the scene of
 * the current device. A Node holds no object, so each operation looks its object up afresh, with
 * find to read and edit to write, and a failed lookup ends as a zero value or as no effect. New
 * objects are added to the stage layer, from where insert moves them into a group. The size of a
 * group is measured from its children on each request.
 */
#include "platform/display.h"

#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace platform {
namespace {

Scene& scene() {
  return device().scene;
}

Node addToStage(DisplayObject object) {
  return scene().add(std::move(object), scene().layers().stage);
}

template <typename Field>
Field read(Node node, Field DisplayObject::*field) {
  const DisplayObject* object = scene().find(node);
  return object ? object->*field : Field{};
}

template <typename Field>
void write(Node node, Field DisplayObject::*field, Field value) {
  if (DisplayObject* object = scene().edit(node)) object->*field = std::move(value);
}

// How far an object reaches to the right of its position and below it.
Point reach(Node node) {
  const DisplayObject* object = scene().find(node);
  if (!object) return {};
  // Only the host can measure a text, so it adds nothing to the right. Its position is on its top
  // edge, so its whole height counts.
  if (object->kind == ObjectKind::Text) return {0, object->height};
  // The position is the centre, so half the size lies beyond it.
  if (object->kind != ObjectKind::Group) return {object->width / 2, object->height / 2};
  // Starting at the origin keeps the result from going negative when all children lie to the left
  // or above.
  Point farthest;
  for (const Node child : node.children()) {
    // A 40 x 20 image at (30, 10) reaches (50, 20). A child group is measured recursively.
    const Point corner = child.position() + reach(child);
    farthest = {std::max(farthest.x, corner.x), std::max(farthest.y, corner.y)};
  }
  return farthest;
}

bool isGroup(Node node) {
  return read(node, &DisplayObject::kind) == ObjectKind::Group;
}

}  // namespace

bool Node::exists() const {
  return scene().find(*this) != nullptr;
}

Point Node::position() const {
  return read(*this, &DisplayObject::position);
}
void Node::setPosition(Point position) const {
  write(*this, &DisplayObject::position, position);
}
void Node::moveBy(Point offset) const {
  setPosition(position() + offset);
}

double Node::width() const {
  const DisplayObject* object = scene().find(*this);
  // newText stores no width, so the host measures the current text and font each time.
  if (object && object->kind == ObjectKind::Text) {
    return device().host.textWidth(object->text, object->font);
  }
  // On a stale handle both branches give 0.
  return isGroup(*this) ? reach(*this).x : read(*this, &DisplayObject::width);
}

double Node::height() const {
  return isGroup(*this) ? reach(*this).y : read(*this, &DisplayObject::height);
}

void Node::setSize(double width, double height) const {
  write(*this, &DisplayObject::width, width);
  write(*this, &DisplayObject::height, height);
}

double Node::alpha() const {
  return read(*this, &DisplayObject::alpha);
}

void Node::setAlpha(double alpha) const {
  write(*this, &DisplayObject::alpha, std::clamp(alpha, 0.0, 1.0));
}

void Node::rotateBy(double degrees) const {
  // Adds up without wrapping: two turns of 200 degrees leave 400.
  if (DisplayObject* object = scene().edit(*this)) object->rotation += degrees;
}

void Node::setMirrored(bool mirrored) const {
  write(*this, &DisplayObject::mirrored, mirrored);
}

void Node::setColour(Rgba colour) const {
  // The field to write depends on the kind, so this edits the object directly instead of using
  // write.
  DisplayObject* object = scene().edit(*this);
  if (!object) return;
  switch (object->kind) {
    case ObjectKind::Image: object->tint = colour; break;
    case ObjectKind::Rect: object->rect.fill = colour; break;
    case ObjectKind::Text: object->font.colour = colour; break;
    case ObjectKind::Group: break;
  }
}

void Node::setText(std::string_view text) const {
  // Field is deduced from both arguments, so the view must become a string first.
  write(*this, &DisplayObject::text, std::string(text));
}

Node Node::insert(Node child) const {
  scene().reparent(child, *this);
  return child;
}

std::vector<Node> Node::children() const {
  return scene().children(*this);
}
void Node::clear() const {
  scene().clear(*this);
}
void Node::remove() const {
  scene().remove(*this);
}

Node newGroup() {
  return addToStage({});
}

Node newImage(std::string_view path, Box box) {
  // A missing file is only reported; the caller still gets a working node.
  if (!device().files.find(path)) reportMissingFile(path);
  return addToStage({.kind = ObjectKind::Image,
                     .position = box.centre(),
                     .width = box.width,
                     .height = box.height,
                     .text = std::string(path)});
}

Node newRect(Box box, RectStyle style) {
  return addToStage({.kind = ObjectKind::Rect,
                     .position = box.centre(),
                     .width = box.width,
                     .height = box.height,
                     .rect = style});
}

Node newText(std::string_view text, Point top, TextStyle style) {
  return addToStage({.kind = ObjectKind::Text,
                     .position = top,
                     .height = style.size * kLineHeight,
                     .font = style,
                     .text = std::string(text)});
}

}  // namespace platform
