#include "platform/scene/scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/heap_settings.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/scene/frame_start_hook.h"

namespace adv {

size_t detail::newServiceSlot() {
  static size_t next = 0;
  return next++;
}

Scene::Scene() { settleHeap(); }

Scene::~Scene() {
  // Unloading: every component is disabled and destroyed, while the services still exist.
  // Objects that those callbacks create get the same, a bounded number of times.
  for (int round = 0; round < 4 && !roots_.empty(); ++round) {
    for (auto* root : roots_) root->destroyPending_ = true;
    runDestruction();
  }
  objects_.clear();
}

std::string Scene::freeChildName(const SceneObject* parent, std::string_view name) const {
  const std::vector<SceneObject*>& siblings = parent ? parent->children() : roots_;
  auto taken = [&](std::string_view candidate) {
    return std::any_of(siblings.begin(), siblings.end(),
                       [&](const SceneObject* o) { return o->name() == candidate; });
  };
  std::string candidate(name);
  for (size_t n = 2; taken(candidate); ++n) candidate = std::string(name) + " " + std::to_string(n);
  return candidate;
}

SceneObject* Scene::createObject(std::string name, SceneObject* parent) {
  if (parent && &parent->scene() != this) parent = nullptr;
  auto o = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = o.get();
  objects_.push_back(std::move(o));
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(raw);
  SceneObject::hierarchyChanged();
  raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  return raw;
}

int Scene::rootIndex(const SceneObject& o) const {
  return o.parent() || &o.scene() != this ? -1 : o.siblingIndex();
}

void Scene::setRootIndex(SceneObject& o, int index) {
  if (o.parent() || &o.scene() != this) return;  // only roots are ordered among the roots
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &o);
  SceneObject::hierarchyChanged();
}

namespace {

// Depth-first search among objects active in the hierarchy.
template <class Pred>
SceneObject* findFirst(const std::vector<SceneObject*>& list, const Pred& pred) {
  for (auto* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (pred(*o)) return o;
    if (auto* hit = findFirst(o->children(), pred)) return hit;
  }
  return nullptr;
}

template <class Pred>
void findAll(const std::vector<SceneObject*>& list, const Pred& pred, std::vector<SceneObject*>& out) {
  for (auto* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (pred(*o)) out.push_back(o);
    findAll(o->children(), pred, out);
  }
}

void visit(const std::vector<SceneObject*>& list, const std::function<void(SceneObject&)>& fn) {
  for (size_t i = 0; i < list.size(); ++i) {
    fn(*list[i]);
    visit(list[i]->children(), fn);
  }
}

}  // namespace

SceneObject* Scene::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    SceneObject* o = findByPath(name);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  return findFirst(roots_, [&](const SceneObject& o) { return o.name() == name; });
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  return findFirst(roots_, [&](const SceneObject& o) { return o.tag() == tag; });
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  findAll(roots_, [&](const SceneObject& o) { return o.tag() == tag; }, out);
  return out;
}

SceneObject* Scene::findByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  SiblingNames::Found root = siblingNames_.find(nullptr, roots_, first);
  if (!root.first || slash == std::string_view::npos) return root.first;
  std::string_view rest = path.substr(slash + 1);
  if (auto* hit = root.first->findChild(rest)) return hit;
  if (!root.repeated) return nullptr;
  // Roots that share the name are tried in order: the path may go on from a later one.
  bool past = false;
  for (auto* r : roots_) {
    past = past || r == root.first;
    if (past && r != root.first && r->name() == first)
      if (auto* hit = r->findChild(rest)) return hit;
  }
  return nullptr;
}

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const { visit(roots_, fn); }

size_t Scene::objectCount() const { return objects_.size(); }

void Scene::registerComponent(Component& c) {
  components_.push_back(&c);
  unstarted_.push_back(&c);
  mayStart_ = true;
  const uint8_t hooks = c.frameHooks();
  if (hooks & Component::kPhysicsStepHook) physicsSteppers_.push_back(&c);
  if (hooks & Component::kUpdateHook) updaters_.push_back(&c);
  if (hooks & Component::kAfterUpdateHook) afterUpdaters_.push_back(&c);
}

void Scene::markStarted(Component& c) { c.started_ = true; }

void Scene::finishLoading() {
  loading_ = false;
  siblingNames_.forget();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->created_ || c->destroyed_) continue;
    c->created_ = true;
    c->runHook(&Component::onCreate, "onCreate");
    c->refreshLive();
  }
}

bool Scene::refuseInsideFrameBody(std::string_view what) const {
  if (!runningBody_) return false;
  engineLog().errorf("{} called while frame {} is running; ignored", what, time_.frameCount());
  return true;
}

void Scene::runServices(void (SceneService::*hook)(), SceneService::Hook which,
                        std::string_view hookName) {
  for (size_t i = 0; i < serviceOrder_.size(); ++i) {
    if (serviceOrder_[i]->emptyHooks_ & which) continue;
    guardCallback([&] { (serviceOrder_[i].get()->*hook)(); },
                  [&] { return fmt::format("Scene service {}", hookName); });
  }
}

void Scene::beginFrame(int64_t frame, double realTime, double unscaledDelta) {
  if (refuseInsideFrameBody("beginFrame")) return;
  inFrame_ = true;
  time_.beginFrame(frame, realTime, unscaledDelta);
  input_.beginFrame();
}

namespace {

// Calls `call` for each of the first `count` components that `ready` accepts (components
// added meanwhile wait for the next phase). An exception from a call is logged and the
// visit goes on with the next component; the try block sits outside the loop so that the
// loop itself costs nothing more.
template <class Ready, class Call, class Report>
void visitComponents(const std::vector<Component*>& list, const Ready& ready, const Call& call,
                     const Report& report) {
  const size_t count = list.size();
  size_t i = 0;
  while (i < count) {
    try {
      for (; i < count; ++i) {
        // Components lie apart in memory: the ones ahead are fetched early, and once they
        // are at hand, the placement of their objects, which most hooks read.
        if (i + 8 < count) __builtin_prefetch(list[i + 8]);
        if (i + 4 < count) list[i + 4]->sceneObject().prefetchPlacement();
        if (ready(*list[i])) call(*list[i]);
      }
    } catch (...) {
      report(*list[i]);
      ++i;
    }
  }
}

}  // namespace

void Scene::runFrameBody() {
  if (refuseInsideFrameBody("runFrameBody")) return;
  runningBody_ = true;
  inFrame_ = true;
  auto notStarted = [](const Component& c) { return c.live_ && !c.started_; };
  auto running = [](const Component& c) { return c.live_ && c.started_; };
  auto visit = [&](const std::vector<Component*>& list, std::string_view hookName,
                   const auto& ready, const auto& call) {
    visitComponents(list, ready, call, [&](const Component& c) { c.reportHookFailure(hookName); });
  };

  runFrameStartHook();

  if (mayStart_) {
    // Every component live now starts in this pass, or is added or becomes live during it
    // and sets the flag again.
    mayStart_ = false;
    visit(unstarted_, "onStart", notStarted, [](Component& c) {
      c.started_ = true;
      c.onStart();
    });
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
  }

  while (time_.nextPhysicsStep()) {
    runServices(&SceneService::physicsStep, SceneService::kPhysicsStep, "physicsStep");
    visit(physicsSteppers_, "onPhysicsStep", running, [](Component& c) { c.onPhysicsStep(); });
  }
  time_.endPhysicsSteps();

  runServices(&SceneService::beforeUpdate, SceneService::kBeforeUpdate, "beforeUpdate");
  visit(
      updaters_, "onUpdate", [](const Component& c) { return c.live_ && c.started_ && !c.updatesStopped_; },
      [](Component& c) { c.onUpdate(); });
  if (updatesStopped_) {
    std::erase_if(updaters_, [](const Component* c) { return c->updatesStopped_; });
    updatesStopped_ = false;
  }

  routines_.resumeFrameWaits();

  visit(afterUpdaters_, "onAfterUpdate", running, [](Component& c) { c.onAfterUpdate(); });
  runServices(&SceneService::afterUpdate, SceneService::kAfterUpdate, "afterUpdate");

  atEndOfFrame_ = true;
  runServices(&SceneService::drawFrame, SceneService::kDrawFrame, "drawFrame");
  if (destroyRequested_) stopRoutinesOfDying();
  routines_.resumeEndOfFrame();
  runServices(&SceneService::endOfFrame, SceneService::kEndOfFrame, "endOfFrame");
  atEndOfFrame_ = false;

  if (destroyRequested_) runDestruction();
  runServices(&SceneService::afterDestruction, SceneService::kAfterDestruction,
              "afterDestruction");
  runningBody_ = false;
  inFrame_ = false;
}

namespace {
// Destruction callbacks may destroy more, or add components and children to a dying
// object; each pass gives its callbacks to what is new. The bound stops a component that
// destroys something new every time it is destroyed: what is left goes a frame later.
constexpr int kMaxDestructionPasses = 64;
}  // namespace

void Scene::collectDying(const std::vector<SceneObject*>& list, bool parentDying,
                         std::vector<Component*>& out) {
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // A long list of siblings lies apart in memory: the ones ahead are fetched early.
    if (i + 8 < count) list[i + 8]->prefetchHierarchy();
    SceneObject* o = list[i];
    if (parentDying) o->destroyPending_ = true;
    for (auto& c : o->components_) {
      if (o->destroyPending_) c->destroyPending_ = true;
      if (c->destroyPending_ && !c->destroyed_) out.push_back(c.get());
    }
    collectDying(o->children_, o->destroyPending_, out);
  }
}

void Scene::unlinkDestroyed(std::vector<SceneObject*>& list, bool freeObjects) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    SceneObject* o = list[i];
    // The top of a dying subtree leaves its list; its descendants go with it.
    if (o->destroyPending_ && freeObjects) continue;
    if (!o->destroyPending_ && std::erase_if(o->components_, [](auto& c) { return c->destroyed_; }))
      o->forgetLookups();
    unlinkDestroyed(o->children_, freeObjects);
    list[kept++] = o;
  }
  if (kept != list.size()) SceneObject::hierarchyChanged();
  list.resize(kept);
}

// What was destroyed during the frame goes after its end; its routines must not run there.
void Scene::stopRoutinesOfDying() {
  std::vector<Component*> dying;
  collectDying(roots_, false, dying);
  if (dying.empty()) return;
  routines_.stopWhere(
      [](const RoutineOwner& o) { return static_cast<const Component&>(o).destroyPending_; });
}

void Scene::runDestruction() {
  bool settled = false;
  std::vector<Component*> dying;
  size_t destroyedCount = 0;
  for (int pass = 0; pass < kMaxDestructionPasses && !settled; ++pass) {
    destroyRequested_ = false;
    dying.clear();
    collectDying(roots_, false, dying);
    settled = dying.empty();
    if (settled) break;
    destroyedCount += dying.size();
    // What the callbacks could do to give the next pass more: destroy something, add a
    // component, make or move an object. Unless they did, the next pass would find nothing.
    const uint64_t structureAt = SceneObject::structureStamp();
    const uint64_t hierarchyAt = SceneObject::hierarchyStamp();
    // Routines end before the callbacks, in one pass over the routines for all the dying;
    // a second pass ends those that disable callbacks started on the dying.
    auto dead = [](const RoutineOwner& o) { return static_cast<const Component&>(o).destroyed_; };
    for (Component* c : dying) c->destroyed_ = true;
    routines_.stopWhere(dead);
    for (Component* c : dying) {
      if (c->live_) {
        c->live_ = false;
        c->runHook(&Component::onDisable, "onDisable");
      }
    }
    routines_.stopWhere(dead);
    for (Component* c : dying) {
      // A scene that failed to load never created its components.
      if (c->created_) c->runHook(&Component::onDestroy, "onDestroy");
    }
    settled = pass + 1 < kMaxDestructionPasses && !destroyRequested_ &&
              structureAt == SceneObject::structureStamp() &&
              hierarchyAt == SceneObject::hierarchyStamp();
  }
  if (!settled) destroyRequested_ = true;
  // Every Ref to what goes reads as none from here on. Objects go only once every
  // component below them has had its callbacks.
  // Each component is listed once in components_ and destroyed once, and the lists hold
  // none destroyed before this phase: when none went, or all of them (an unloading scene),
  // the lists are left or emptied without reading each component again.
  auto destroyed = [](const Component* c) { return c->destroyed_; };
  const bool allDestroyed = destroyedCount == components_.size();
  for (auto* list : {&components_, &unstarted_, &physicsSteppers_, &updaters_, &afterUpdaters_}) {
    if (allDestroyed)
      list->clear();
    else if (destroyedCount > 0)
      std::erase_if(*list, destroyed);
  }
  unlinkDestroyed(roots_, settled);
  if (settled) freeDestroyed();
}

void Scene::freeDestroyed() {
  // One pass in creation order, each object freed as it is reached.
  size_t kept = 0;
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 8 < count) {
      __builtin_prefetch(objects_[i + 8].get());
      objects_[i + 8]->prefetchHierarchy();
    }
    if (objects_[i]->destroyPending_)
      objects_[i].reset();
    else if (kept++ != i)
      objects_[kept - 1] = std::move(objects_[i]);
  }
  objects_.resize(kept);
}

}  // namespace adv
