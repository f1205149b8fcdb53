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
#include <string_view>

#include "platform/loop/routine_owner.h"
#include "platform/scene/object.h"

namespace adv {

class SceneObject;
class Scene;
class Transform;
class Routine;

// Declares the registered type name of a component class.
#define ADV_COMPONENT(Name)                            \
 public:                                               \
  static constexpr std::string_view kTypeName = #Name; \
  std::string_view typeName() const override {         \
    return kTypeName;                                  \
  }

class Component : public Object, public RoutineOwner {
 public:
  ~Component() override;
  virtual std::string_view typeName() const = 0;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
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

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

}  // namespace adv
