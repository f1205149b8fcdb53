#pragma once
// A scene: the object graph, its clock, input, screen, routines and the frame loop.
//
// Order of one frame (runFrame):
//   1. input       the frame's "this frame" input flags are cleared; the caller then feeds
//                  the frame's input (the runner applies its scripted steps here)
//   1b. results    the publisher bridge hands out the answers due this frame
//   2. start       onStart for every live component that has not started yet
//   3. physics     zero or more fixed steps of 0.02 s: services' physicsStep, then
//                  onPhysicsStep of each live component
//   4. update      services' beforeUpdate, then onUpdate of each live component
//   5. routines    routines whose frame or timed wait is over
//   6. after       onAfterUpdate of each live component, then services' afterUpdate
//                  (interface layouts marked for rebuilding are rebuilt here)
//   7. end         services' drawFrame (a frame is drawn only when pixels are wanted), then
//                  routines waiting for the end of the frame, services' endOfFrame; the
//                  routines of what was destroyed during the frame end before this phase
//   8. destroy     pending destructions take effect: onDisable (if live), onDestroy,
//                  then the object or component is gone and every Ref to it reads as none.
//                  What those callbacks destroy, add to a dying object or create under it
//                  goes in the same phase, with its own callbacks.
// An exception thrown by a callback is logged and goes no further.
// Components are called in the order they were added; a loaded scene adds them depth-first
// in file order, each object's components in order. A component added during a frame gets
// its updates from the next frame on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"
#include "platform/loop/routine_scheduler.h"
#include "platform/loop/time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sibling_names.h"

namespace adv {

class TypeRegistry;

// Display size and settings.
struct Screen {
  int width = 1600;
  int height = 900;
  bool fullScreen = true;
  int targetFrameRate = -1;  // -1: the platform's default
  float aspect() const { return height > 0 ? static_cast<float>(width) / height : 0.0f; }
};

// A per-scene engine service (physics world, navigation, state-machine globals...). The
// frame loop calls its hooks at the phases named in the order above.
class SceneService {
 public:
  virtual ~SceneService() = default;
  // The hooks a service does not override are empty: the first call of one notes that,
  // and the frame loop calls it no more.
  virtual void physicsStep() { empty(kPhysicsStep); }
  virtual void beforeUpdate() { empty(kBeforeUpdate); }
  virtual void afterUpdate() { empty(kAfterUpdate); }
  virtual void drawFrame() { empty(kDrawFrame); }
  virtual void endOfFrame() { empty(kEndOfFrame); }
  // After the destroy phase, last in the frame.
  virtual void afterDestruction() { empty(kAfterDestruction); }

 private:
  friend class Scene;
  enum Hook : uint8_t {
    kPhysicsStep = 1,
    kBeforeUpdate = 2,
    kAfterUpdate = 4,
    kDrawFrame = 8,
    kEndOfFrame = 16,
    kAfterDestruction = 32
  };
  void empty(Hook hook) { emptyHooks_ |= hook; }
  uint8_t emptyHooks_ = 0;
};

namespace detail {
// One small number per service type, given out on first use: the service's place in a
// scene's table, so that finding a service is an index and not a search.
size_t newServiceSlot();
template <class T>
size_t serviceSlot() {
  static const size_t slot = newServiceSlot();
  return slot;
}
}  // namespace detail

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The name of the scene running (its file's name, or the last one a load brought in).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
  // A name no child of `parent` (no root, for none) has, so that a path reaches the object
  // made with it: `name` itself when free, else "name 2", "name 3", ... Copies made at run
  // time take their names from here, as scene files must give siblings names of their own.
  std::string freeChildName(const SceneObject* parent, std::string_view name) const;
  const std::vector<SceneObject*>& roots() const { return roots_; }
  // The index of a root among the roots (-1 for an object that is not a root). Moving a
  // root clamps the index to the valid range; an object that is not a root stays put.
  int rootIndex(const SceneObject& o) const;
  void setRootIndex(SceneObject& o, int index);

  // Searches go depth-first in sibling order, roots in order, and see only objects that
  // are active in the hierarchy. A name containing "/" is a path of names from a root
  // ("Room/Door"; a leading "/" is allowed).
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // The object at "/Root/Child" whatever its active state, or nullptr.
  SceneObject* findByPath(std::string_view path) const;
  // Visits every object depth-first (inactive ones included).
  void forEachObject(const std::function<void(SceneObject&)>& fn) const;
  size_t objectCount() const;

  void destroy(SceneObject& o) { o.destroy(); }
  void destroy(Component& c) { c.destroy(); }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  RoutineScheduler& routines() { return routines_; }
  // Content asks the game to end (a title screen's Quit): the run or the window player
  // stops once the frame that asked is over.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The registry content names types through (set by whoever builds the scene).
  const TypeRegistry* types() const { return types_; }
  void setTypes(const TypeRegistry* types) { types_ = types; }

  // Services, one per type, created on first use.
  template <class T>
  T& service() {
    const size_t slot = detail::serviceSlot<T>();
    if (slot < services_.size() && services_[slot]) return *static_cast<T*>(services_[slot]);
    auto s = std::make_unique<T>(*this);
    T* raw = s.get();
    if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
    services_[slot] = raw;
    serviceOrder_.push_back(std::move(s));
    return *raw;
  }
  template <class T>
  T* findService() const {
    const size_t slot = detail::serviceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

  // While loading, added components get no callbacks; finishLoading gives each, in order,
  // onCreate and then onEnable when it is live.
  void beginLoading() { loading_ = true; }
  void finishLoading();
  bool loading() const { return loading_; }
  // Counts a component as started without the scene calling its onStart (a saved game
  // being put back starts its components itself).
  void markStarted(Component& c);
  // Runs the pending destructions now, as the destroy phase does (for a service's
  // afterDestruction hook that replaces objects).
  void flushDestruction() {
    if (destroyRequested_) runDestruction();
  }

  // Frame loop. beginFrame clears the frame's input and sets the clock; feed input after
  // it, then runFrameBody runs phases 2 to 8. runFrame does both without extra input.
  void beginFrame(int64_t frame, double realTime, double unscaledDelta);
  void runFrameBody();
  // A frame cannot begin or run while a frame's body is running (from inside a callback or
  // routine): such calls are logged as errors and ignored.
  void runFrame(int64_t frame, double realTime, double unscaledDelta) {
    if (refuseInsideFrameBody("runFrame")) return;
    beginFrame(frame, realTime, unscaledDelta);
    runFrameBody();
  }
  bool inFrame() const { return inFrame_; }
  // True in phase 7, once everything of the frame has been drawn.
  bool atEndOfFrame() const { return atEndOfFrame_; }

 private:
  bool quitRequested_ = false;
  friend class SceneObject;
  friend class Component;
  void registerComponent(Component& c);
  void requestDestroy() { destroyRequested_ = true; }
  void runDestruction();
  void stopRoutinesOfDying();
  void collectDying(const std::vector<SceneObject*>& list, bool parentDying,
                    std::vector<Component*>& out);
  void unlinkDestroyed(std::vector<SceneObject*>& list, bool freeObjects);
  // Frees the objects marked for destruction (once every callback below them has run).
  void freeDestroyed();
  void runServices(void (SceneService::*hook)(), SceneService::Hook which,
                   std::string_view hookName);
  bool refuseInsideFrameBody(std::string_view what) const;

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // ownership, creation order
  std::vector<SceneObject*> roots_;
  SiblingNames siblingNames_;
  std::vector<Component*> components_;  // call order
  // In call order too: the components yet to start, and those whose class declares the
  // every-frame hook of each phase (the others' hooks are empty).
  std::vector<Component*> unstarted_, physicsSteppers_, updaters_, afterUpdaters_;
  Time time_;
  Input input_;
  Screen screen_;
  RoutineScheduler routines_{time_};
  const TypeRegistry* types_ = nullptr;
  std::vector<SceneService*> services_;  // by service slot, nullptr for none
  std::vector<std::unique_ptr<SceneService>> serviceOrder_;
  bool loading_ = false;
  bool inFrame_ = false;
  bool destroyRequested_ = false;
  bool updatesStopped_ = false;  // some component left updaters_ since it was last pruned
  // Some component may be live and not started: one was added or became live since the
  // start phase last ran. Components waiting on inactive objects cost the phase nothing.
  bool mayStart_ = false;
  bool runningBody_ = false;
  bool atEndOfFrame_ = false;
};

}  // namespace adv
