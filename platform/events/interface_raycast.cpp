#include "platform/events/interface_raycast.h"

#include <algorithm>
#include <typeinfo>

#include "platform/events/internal/event_dispatch.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_rect.h"

namespace adv {
namespace {

// Appends the object's place in depth-first scene order, as sibling indices from its root.
void appendSceneOrderKey(const SceneObject& o, std::vector<int>& keys) {
  size_t start = keys.size();
  for (const SceneObject* p = &o; p; p = p->parent())
    keys.push_back(p->parent() ? p->siblingIndex() : p->scene().rootIndex(*p));
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end());
}

// The component of exactly type T (a type nothing derives from), or nullptr: cheaper than
// a dynamic cast that fails on every other component.
template <class T>
T* exactComponent(const SceneObject& o) {
  for (auto& c : o.components())
    if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
  return nullptr;
}

// Whether a graphic of the object catches the pointer at world point `at` of its rectangle.
bool catchesRaycasts(const SceneObject& o, const RectTransform& rt, Vector3 at) {
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<const Graphic*>(c.get());
    if (!g || !g->catchesRaycasts()) continue;
    Vector3 local = rt.transform().inverseTransformPoint(at);
    if (g->isRaycastLocationValid({local.x, local.y}, rt.rect())) return true;
  }
  return false;
}

// Visits the canvas's elements in drawing order (parents before children, earlier siblings
// first) and collects the hit ones. The point is tested before the graphics are looked up,
// as most elements are not under it.
void collectHits(SceneObject& o, Vector2 point, Canvas& canvas, std::vector<RaycastResult>& hits) {
  if (!o.activeInHierarchy() || beingDestroyed(o)) return;
  if (auto* rt = exactComponent<RectTransform>(o)) {
    // A mask hides its object and everything below it outside its rectangle.
    if (activeMaskOn(o) && !rt->containsScreenPointAsPlaced(point)) return;
    Vector3 at;
    if (rt->containsScreenPointAsPlaced(point, &at) && catchesRaycasts(o, *rt, at)) {
      RaycastResult r;
      r.object = &o;
      r.worldPosition = at;
      r.worldNormal = {0, 0, -1};
      r.screenPosition = point;
      r.source = RaycastSource::Interface;
      r.module = &canvas;
      hits.push_back(std::move(r));
    }
  }
  for (SceneObject* child : o.children()) {
    // A child that is a root canvas of its own (its parent canvas being disabled) draws on
    // its own; enabled nested canvases draw as part of this one.
    if (auto* c = exactComponent<Canvas>(*child); c && c->enabled() && c->isRootCanvas()) continue;
    collectHits(*child, point, canvas, hits);
  }
}

}  // namespace

const std::vector<Canvas*>& CanvasOrder::compute(const std::vector<Ref<Canvas>>& canvases) {
  entries_.clear();
  keys_.clear();
  for (auto& ref : canvases) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas() || beingDestroyed(c->sceneObject()))
      continue;
    if (std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.canvas == c; }))
      continue;
    auto start = static_cast<uint32_t>(keys_.size());
    appendSceneOrderKey(c->sceneObject(), keys_);
    entries_.push_back({c, start, static_cast<uint32_t>(keys_.size()) - start,
                        static_cast<uint32_t>(entries_.size())});
  }
  // Sorting order first, then scene order; the position breaks ties, which keeps the
  // (allocation-free) sort stable.
  auto before = [&](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    const int* ka = keys_.data() + a.keyStart;
    const int* kb = keys_.data() + b.keyStart;
    if (std::lexicographical_compare(ka, ka + a.keyLength, kb, kb + b.keyLength)) return true;
    if (std::lexicographical_compare(kb, kb + b.keyLength, ka, ka + a.keyLength)) return false;
    return a.position < b.position;
  };
  std::sort(entries_.begin(), entries_.end(), before);
  ordered_.clear();
  for (auto& e : entries_) ordered_.push_back(e.canvas);
  return ordered_;
}

void raycastInterface(Scene& scene, const std::vector<Canvas*>& ordered, Vector2 screenPoint,
                      std::vector<RaycastResult>& out, std::vector<RaycastResult>& scratch) {
  const Screen& screen = scene.screen();
  if (!(screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x < screen.width &&
        screenPoint.y < screen.height))
    return;
  LayoutRebuilder::of(scene).rebuildPending();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    Canvas& canvas = **it;
    canvas.placeElements();
    scratch.clear();
    collectHits(canvas.sceneObject(), screenPoint, canvas, scratch);
    out.insert(out.end(), std::make_move_iterator(scratch.rbegin()),
               std::make_move_iterator(scratch.rend()));
  }
}

}  // namespace adv
