/*
 * Keeps objects in numbered slots, slot 0 being the root of the tree, and hands out handles that
 * pair a slot with its generation. Releasing a slot raises the generation and frees the slot for
 * reuse, so an old handle fails in find instead of reaching the next object there. Parent and
 * child links are slot numbers held on both sides, which have to change together.
 */
#include "platform/scene.h"

#include <algorithm>
#include <utility>

namespace platform {

Scene::Scene() : slots_(1) {
  // Later children are drawn over earlier ones, so this order puts the banner on top.
  for (Node* layer :
       {&layers_.stage, &layers_.textField, &layers_.service, &layers_.alert, &layers_.banner}) {
    *layer = add({}, handle(kRoot));
  }
}

Node Scene::add(DisplayObject object, Node parent) {
  if (free_.empty()) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  slots_[index].object = std::move(object);
  slots_[index].parent = parent.slot_;
  slots_[parent.slot_].children.push_back(index);
  changed_ = true;
  return handle(index);
}

void Scene::reparent(Node child, Node parent) {
  // Moving an object into itself or its own descendant would close a loop that contains could
  // never climb out of.
  if (!find(child) || !find(parent) || contains(child, parent)) return;
  detach(child.slot_);
  slots_[child.slot_].parent = parent.slot_;
  slots_[parent.slot_].children.push_back(child.slot_);
}

void Scene::remove(Node node) {
  if (!find(node)) return;
  detach(node.slot_);
  release(node.slot_);
}

void Scene::clear(Node group) {
  if (!find(group)) return;
  for (const std::uint32_t child : std::exchange(slots_[group.slot_].children, {})) {
    release(child);
    changed_ = true;
  }
}

std::vector<Node> Scene::children(Node group) const {
  std::vector<Node> nodes;
  if (!find(group)) return nodes;
  for (const std::uint32_t child : slots_[group.slot_].children) nodes.push_back(handle(child));
  return nodes;
}

const DisplayObject* Scene::find(Node node) const {
  const bool live = node.slot_ < slots_.size() && slots_[node.slot_].generation == node.generation_;
  return live ? &slots_[node.slot_].object : nullptr;
}

DisplayObject* Scene::edit(Node node) {
  if (!find(node)) return nullptr;
  changed_ = true;
  return &slots_[node.slot_].object;
}

bool Scene::contains(Node group, Node node) const {
  if (!find(group) || !find(node)) return false;
  for (std::uint32_t slot = node.slot_; slot != kRoot; slot = slots_[slot].parent) {
    if (slot == group.slot_) return true;
  }
  return false;
}

bool Scene::takeChanged() {
  return std::exchange(changed_, false);
}

void Scene::detach(std::uint32_t slot) {
  // From the back: most objects leave the stage right after they were made.
  std::vector<std::uint32_t>& siblings = slots_[slots_[slot].parent].children;
  // base() points one past the element found: in {4, 7, 9} a search for 7 gives 9, hence the step
  // back.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), slot).base() - 1);
  changed_ = true;
}

void Scene::release(std::uint32_t slot) {
  // Taking the list first leaves the slot childless for its next use.
  for (const std::uint32_t child : std::exchange(slots_[slot].children, {})) release(child);
  slots_[slot].object.control.reset();
  ++slots_[slot].generation;
  free_.push_back(slot);
}

}  // namespace platform
