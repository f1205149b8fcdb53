/*
 * Keeps each node's parent link, sibling order, active state and component list in step with the
 * scene that owns it. Structural edits advance static stamps, which sibling indexes, name lookups
 * and world transforms compare to learn that their cached values are stale, so an edit that skips
 * its stamp leaves old answers in use. Activity flows down the tree and reaches components through
 * refreshLive. New components are handed to the scene by attach, while destroy only marks the
 * object and leaves its removal to the scene.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/list_places.h"
#include "platform/scene/scene.h"

namespace adv {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  ++structureStamp_;
  hierarchyChanged();
}

bool SceneObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) return false;
  layer_ = layer;
  return true;
}

// Under an inactive parent only the object's own flag changes: activeInHierarchy_ stays false and
// no component is told.
void SceneObject::setActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this object only through activeInHierarchy_, so an unchanged result ends
  // the walk for the whole subtree.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLive();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy();
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

// Leaves the object in no sibling list and the hierarchy stamp as it was; the caller has to relink
// it and advance the stamp.
void SceneObject::detachFromParent() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
}

bool SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // A cycle would make the loops that climb parent_, such as path(), run forever.
  if (parent == this || (parent && parent->isChildOf(*this))) return false;
  if (parent && &parent->scene() != scene_) return false;
  // Read before detaching, as the world values derive from the old parent.
  Vector3 pos = transform_.position();
  Quaternion rot = transform_.rotation();
  Vector3 scale = transform_.lossyScale();
  detachFromParent();
  hierarchyChanged();
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3; under a parent scale of 0 there is no
    // quotient, so 6 is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Comes last, so that callbacks set off by the new parent's active state see the final links and
  // placement.
  refreshActiveInHierarchy();
  return true;
}

SceneObject* SceneObject::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// "Room/Door" looks up "Room" here, then "Door" among Room's children. A missing name ends the
// walk with nullptr, and an empty path also gives nullptr, not this object.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    cur = scene_->siblingNames_.find(cur, cur->children_, path.substr(0, slash)).first;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

int SceneObject::siblingIndex() const {
  if (indexedAt_ != hierarchyStamp_) {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->siblingIndex_ = static_cast<uint32_t>(i);
      list[i]->indexedAt_ = hierarchyStamp_;
    }
    if (indexedAt_ != hierarchyStamp_) return -1;  // not among them (while it is going)
  }
  return static_cast<int>(siblingIndex_);
}

void SceneObject::setSiblingIndex(int index) {
  if (!parent_) {
    scene_->setRootIndex(*this, index);
    return;
  }
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  hierarchyChanged();
}

bool SceneObject::reorderSiblings(const std::vector<SceneObject*>& order) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  if (order.size() != list.size()) return false;
  // Each sibling once: each is looked up among the siblings by address (the order given
  // need not be theirs, and reading every object at random would cost more than the move),
  // each place marked as it is found. The buffers are kept for the next call (the scene
  // graph is used on the main thread only).
  static ListPlaces places;
  static std::vector<bool> seen;
  places.index(list);
  seen.assign(list.size(), false);
  for (const SceneObject* o : order) {
    const uint32_t at = places.find(o);
    // With equal sizes, no stranger and no repeat means every sibling is present: A A C for A B C
    // fails at the second A.
    if (at == ListPlaces::kAbsent || seen[at]) return false;
    seen[at] = true;
  }
  list = order;
  hierarchyChanged();
  return true;
}

std::string SceneObject::path() const {
  std::string out = "/" + name_;
  for (const SceneObject* p = parent_; p; p = p->parent_) out = "/" + p->name_ + out;
  return out;
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  // Must precede onCreate: a remembered "none" for this type would otherwise hide the new
  // component from getComponent.
  forgetLookups();
  scene_->registerComponent(*c);
  if (!scene_->loading()) {
    c->created_ = true;
    c->runHook(&Component::onCreate, "onCreate");
    c->refreshLive();
  }
  return c;
}

void SceneObject::remember(const void* type, void* component) const {
  // Objects look up a handful of types; past that, lookups simply cast again.
  if (lookupCount_ < kMaxLookups) lookups_[lookupCount_++] = {type, component};
}

Component* SceneObject::getComponentByTypeName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

int SceneObject::componentIndex(const Component& c) const {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i].get() == &c) return static_cast<int>(i);
  return -1;
}

void SceneObject::destroy() {
  // The object stays linked and usable until the scene runs its destructions; repeated calls
  // change nothing.
  if (destroyPending_) return;
  destroyPending_ = true;
  scene_->requestDestroy();
}

}  // namespace adv
