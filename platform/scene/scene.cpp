#include "platform/scene/scene.h"

#include <algorithm>

namespace adv {

Scene::Scene() = default;

Scene::~Scene() {
  // Unloading: every component is disabled and destroyed, while the services still exist.
  for (auto* root : std::vector<SceneObject*>(roots_)) root->destroyPending_ = true;
  runDestruction();
  objects_.clear();
}

SceneObject* Scene::createObject(std::string name, SceneObject* parent) {
  if (parent && &parent->scene() != this) parent = nullptr;
  auto o = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = o.get();
  objects_.push_back(std::move(o));
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(raw);
  raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  return raw;
}

int Scene::rootIndex(const SceneObject& o) const {
  auto it = std::find(roots_.begin(), roots_.end(), &o);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::setRootIndex(SceneObject& o, int index) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &o);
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
  for (auto* r : roots_)
    if (r->name() == first) {
      if (slash == std::string_view::npos) return r;
      if (auto* hit = r->findChild(path.substr(slash + 1))) return hit;
    }
  return nullptr;
}

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const { visit(roots_, fn); }

size_t Scene::objectCount() const { return objects_.size(); }

void Scene::registerComponent(Component& c) { components_.push_back(&c); }

void Scene::finishLoading() {
  loading_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->created_ || c->destroyed_) continue;
    c->created_ = true;
    c->onCreate();
    c->refreshLive();
  }
}

void Scene::beginFrame(int64_t frame, double realTime, double unscaledDelta) {
  inFrame_ = true;
  time_.beginFrame(frame, realTime, unscaledDelta);
  input_.beginFrame();
}

void Scene::runFrameBody() {
  inFrame_ = true;
  // Each phase visits the components present when it begins; later additions wait.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->onStart();
    }
  }

  while (time_.nextPhysicsStep()) {
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->physicsStep();
    n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->live_ && c->started_) c->onPhysicsStep();
    }
  }
  time_.endPhysicsSteps();

  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->beforeUpdate();
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->live_ && c->started_) c->onUpdate();
  }

  routines_.resumeFrameWaits();

  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->live_ && c->started_) c->onAfterUpdate();
  }
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->afterUpdate();

  routines_.resumeEndOfFrame();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->endOfFrame();

  if (destroyRequested_) runDestruction();
  inFrame_ = false;
}

void Scene::destroyTree(SceneObject& o) {
  o.destroyPending_ = true;
  for (size_t i = 0; i < o.children_.size(); ++i) destroyTree(*o.children_[i]);
  for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->destroyPending_ = true;
}

void Scene::runDestruction() {
  // Callbacks may ask for more destruction; a bounded number of rounds keeps a component
  // that destroys something every time it is destroyed from looping forever.
  for (int round = 0; round < 16 && (destroyRequested_ || round == 0); ++round) {
    destroyRequested_ = false;
    std::vector<Component*> dying;
    std::vector<SceneObject*> dyingObjects;
    forEachObject([&](SceneObject& o) {
      if (o.destroyPending_) destroyTree(o);
    });
    forEachObject([&](SceneObject& o) {
      if (o.destroyPending_) dyingObjects.push_back(&o);
      for (auto& c : o.components_)
        if (c->destroyPending_ && !c->destroyed_) dying.push_back(c.get());
    });
    if (dying.empty() && dyingObjects.empty()) break;
    for (Component* c : dying) {
      c->destroyed_ = true;
      if (c->live_) {
        c->live_ = false;
        routines_.stopAll(*c);
        c->onDisable();
      }
    }
    for (Component* c : dying) {
      routines_.stopAll(*c);
      c->onDestroy();
    }
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    // Components removed from surviving objects.
    for (Component* c : dying) {
      SceneObject* owner = c->owner_;
      if (owner->destroyPending_) continue;
      std::erase_if(owner->components_, [&](auto& p) { return p.get() == c; });
    }
    // Objects: unlink the top of each dying subtree, then free them all.
    for (SceneObject* o : dyingObjects)
      if (!o->parent_ || !o->parent_->destroyPending_) o->detachFromParent();
    std::erase_if(objects_, [](auto& o) { return o->destroyPending_; });
  }
}

}  // namespace adv
