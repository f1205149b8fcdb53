#pragma once
// A node of the scene graph: name, tag, layer, active flag, parent, ordered children,
// its transform and its components in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace adv {

class Scene;

namespace detail {
// One address per component type: the key of a remembered lookup.
template <class T>
inline constexpr char componentTypeKey = 0;
}  // namespace detail

class SceneObject final : public Object {
 public:
  ADV_POOLED_ALLOCATION
  static constexpr std::string_view kUntagged = "Untagged";

  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) {
    name_ = std::move(name);
    ++nameStamp_;
  }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = tag.empty() ? std::string(kUntagged) : std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers are 0 to 31; anything else is refused (returns false, layer unchanged).
  bool setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool value);

  SceneObject* parent() const { return parent_; }
  // Re-parents the object (nullptr makes it a root), appended as the last child. With
  // `keepWorld` the world placement stays, otherwise the local values stay. Refuses (false)
  // to make an object its own ancestor.
  bool setParent(SceneObject* parent, bool keepWorld = true);
  const std::vector<SceneObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  // A direct child by name, or a path of names joined by "/".
  SceneObject* findChild(std::string_view path) const;
  // The place among its siblings (the roots for a root). Worked out for all of them at once
  // and kept while the hierarchy is unchanged, so that asking for every sibling in turn
  // costs one pass.
  int siblingIndex() const;
  // Moves the object among its siblings; the index is clamped to the valid range.
  void setSiblingIndex(int index);
  // Puts the object's siblings (itself among them; the roots for a root) in the order given.
  // Refused (false, nothing moved) unless `order` holds each of them exactly once.
  bool reorderSiblings(const std::vector<SceneObject*>& order);
  bool isChildOf(const SceneObject& ancestor) const;
  // "/Root/Child/Name": the names from the root, joined by "/".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Asks the processor to fetch what reading the world position starts from (the parent link
  // and the local values), for a caller about to read the positions of many objects.
  void prefetchPlacement() const {
    __builtin_prefetch(&parent_);
    __builtin_prefetch(&transform_);
  }
  // The same for what a walk of the hierarchy reads: the flags and the lists of children
  // and components.
  void prefetchHierarchy() const {
    __builtin_prefetch(&destroyPending_);
    __builtin_prefetch(&components_);
  }

  // Adds a component; it receives onCreate (and onEnable when it is live) at once, unless
  // the scene is still loading, in which case those come when loading completes.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component that is a T. The answer (also none) is remembered per type until
  // a component is added or removed, so that lookups made every frame cost no casts.
  template <class T>
  T* getComponent() const {
    const void* key = &detail::componentTypeKey<T>;
    for (uint8_t i = 0; i < lookupCount_; ++i)
      if (lookups_[i].type == key) return static_cast<T*>(lookups_[i].component);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    remember(key, const_cast<void*>(static_cast<const void*>(found)));
    return found;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first; inactive objects are included only on request.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // The first component whose registered type name is `typeName`.
  Component* getComponentByTypeName(std::string_view typeName) const;
  int componentIndex(const Component& c) const;

  // Counts every change to any object's list of components and every object's end: what was
  // looked up or resolved through objects under one value still holds while it is unchanged.
  static uint64_t structureStamp() { return structureStamp_; }
  // Counts every change to which objects exist, to any object's parent and to any order of
  // siblings (the roots included): sibling orders and parent chains read under one value
  // still hold while it is unchanged.
  static uint64_t hierarchyStamp() { return hierarchyStamp_; }
  // Counts every rename of any object: lookups by name under one value still hold while it
  // and the hierarchy stamp are unchanged.
  static uint64_t nameStamp() { return nameStamp_; }

  // Asks for the object (with its children and components) to go at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  void refreshActiveInHierarchy();
  void detachFromParent();
  // The remembered lookups, forgotten whenever the component list changes.
  struct Lookup {
    const void* type;
    void* component;
  };
  void remember(const void* type, void* component) const;
  void forgetLookups() {
    lookupCount_ = 0;
    ++structureStamp_;
  }
  static void hierarchyChanged() { ++hierarchyStamp_; }
  static inline uint64_t structureStamp_ = 1;
  static inline uint64_t hierarchyStamp_ = 1;
  static inline uint64_t nameStamp_ = 1;

  Scene* scene_;
  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  mutable uint8_t lookupCount_ = 0;
  mutable uint32_t siblingIndex_ = 0;
  mutable uint64_t indexedAt_ = 0;  // the hierarchy stamp siblingIndex_ was worked out under
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Held in the object itself, next to its components: a handful of types per object.
  static constexpr uint8_t kMaxLookups = 8;
  mutable Lookup lookups_[kMaxLookups];
  // Last: the transform's world values are large and read through the transform alone; the
  // parent link just before it, as every world position read starts from both.
  SceneObject* parent_ = nullptr;
  Transform transform_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace adv
