#pragma once
// The handler components of an object when an event starts. A handler may add or remove
// components, so the event goes to this snapshot, and each one is checked again before it is
// called. The first few (all of them on nearly every object) are held without a heap
// allocation, so that events sent every frame (update-selected) allocate nothing.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

class HandlerSnapshot {
 public:
  // The components of `object` for which `takes(component)` holds, in order.
  template <class Takes>
  HandlerSnapshot(const SceneObject& object, Takes takes) {
    for (auto& c : object.components())
      if (takes(*c)) add(c.get());
  }

  size_t size() const { return count_; }
  // The i-th handler, or nullptr once it is gone.
  Component* operator[](size_t i) const { return i < kInline ? few_[i].get() : more_[i - kInline].get(); }

 private:
  static constexpr size_t kInline = 6;
  void add(Component* c) {
    if (count_ < kInline)
      few_[count_] = c;
    else
      more_.emplace_back(c);
    ++count_;
  }

  std::array<Ref<Component>, kInline> few_;
  std::vector<Ref<Component>> more_;
  size_t count_ = 0;
};

}  // namespace adv
