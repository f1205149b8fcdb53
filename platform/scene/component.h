#pragma once
// Base of every component. The engine calls the lifecycle hooks in this order:
//   onCreate      once, when the component is added (or, for a loaded scene, once the whole
//                 scene has been built and every field set)
//   onEnable      each time it becomes enabled while its object is active in the hierarchy
//   onStart       once, before its first update, at the first frame start at which it is
//                 enabled and active
//   onPhysicsStep every fixed step (0.02 s of scaled time): several, one or none a frame
//   onUpdate      every frame while enabled and active
//   onAfterUpdate every frame, after all updates and routines
//   onDisable     when it stops being enabled-and-active (also before destruction)
//   onDestroy     once, when its destruction takes effect at the end of the frame
// See Scene for the order of the phases within a frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <type_traits>
#include <typeinfo>

#include "platform/core/block_pool.h"
#include "platform/loop/routine_owner.h"
#include "platform/scene/object.h"

namespace adv {

class SceneObject;
class Scene;
class Transform;
class Routine;

// Declares the name content gives a component class (which may be spelt apart from the C++
// name, since stored scenes rely on it), and which of the every-frame hooks the class (or a
// base between it and Component) declares.
#define ADV_COMPONENT(Name, ContentName)                    \
 public:                                                    \
  static constexpr std::string_view kTypeName = ContentName; \
  std::string_view typeName() const override { return kTypeName; } \
  uint8_t frameHooks() const override {                     \
    return ::adv::detail::frameHooksOf<Name>(*this, &Name::onPhysicsStep, &Name::onUpdate, \
                                             &Name::onAfterUpdate); \
  }

class Component : public Object, public RoutineOwner {
 public:
  ADV_POOLED_ALLOCATION
  // The every-frame hooks, as bits of frameHooks().
  enum FrameHook : uint8_t { kPhysicsStepHook = 1, kUpdateHook = 2, kAfterUpdateHook = 4 };
  static constexpr uint8_t kAllFrameHooks = kPhysicsStepHook | kUpdateHook | kAfterUpdateHook;

  ~Component() override;
  virtual std::string_view typeName() const = 0;
  // The every-frame hooks this component's class may do something in: the frame loop calls
  // only those (a hook the class does not declare is the empty one of Component).
  virtual uint8_t frameHooks() const { return kAllFrameHooks; }

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Counts every change to any component's enabled flag (main thread only).
  static uint64_t enabledStamp() { return enabledStamp_; }
  // Enabled and its object active in the hierarchy: the state in which it runs.
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }
  // True once destroy() was asked for; the component goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }
  void destroy();

  template <class T>
  T* getComponent() const;

  // Starts a routine owned by this component: it runs at once up to its first wait. A
  // component that is not active and enabled cannot start routines (returns 0).
  uint64_t startRoutine(Routine routine);
  void stopRoutine(uint64_t id);
  void stopAllRoutines();

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onPhysicsStep() {}
  virtual void onUpdate() {}
  virtual void onAfterUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // What a saved game keeps of a component beyond its fields, as numbers and a text: a
  // component with such state (an agent's arrival, an animator's clip time, the text a
  // typewriter holds) writes it and reads it back in readSavedState, after its fields are
  // set.
  virtual void writeSavedState(std::vector<double>&, std::u16string&) const {}
  virtual void readSavedState(std::span<const double>, const std::u16string&) {}

 protected:
  // Takes the component off the frame loop's onUpdate calls for good: for a component whose
  // update has nothing left to do, so that a frame does not visit it only to return.
  void stopUpdates();

 private:
  friend class SceneObject;
  friend class Scene;
  // Recomputes the enabled-and-active state and calls onEnable/onDisable on a change.
  void refreshLive();
  // Calls one lifecycle hook; an exception it throws is logged and goes no further, so
  // that a failing component cannot break the frame loop.
  void runHook(void (Component::*hook)(), std::string_view hookName);
  // Logs the exception being handled as a failure of this component's hook (call it only
  // from inside a catch block).
  void reportHookFailure(std::string_view hookName) const;

  static inline uint64_t enabledStamp_ = 1;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool updatesStopped_ = false;
};

namespace detail {
// The hooks that class T declares itself or inherits from a class other than Component
// (whose own are empty), told by the type of the member pointer each name gives. Only for
// a component whose class is T: a subclass that does not declare its own could override
// more, so it gets every hook.
template <class T, class PhysicsStep, class Update, class AfterUpdate>
uint8_t frameHooksOf(const Component& self, PhysicsStep, Update, AfterUpdate) {
  using Empty = void (Component::*)();
  if (typeid(self) != typeid(T)) return Component::kAllFrameHooks;
  return (std::is_same_v<PhysicsStep, Empty> ? 0 : Component::kPhysicsStepHook) |
         (std::is_same_v<Update, Empty> ? 0 : Component::kUpdateHook) |
         (std::is_same_v<AfterUpdate, Empty> ? 0 : Component::kAfterUpdateHook);
}
}  // namespace detail

}  // namespace adv
