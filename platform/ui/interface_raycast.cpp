#include "platform/ui/interface_raycast.h"

#include <algorithm>
#include <typeinfo>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

// Buffers reused from one ray cast to the next, so that a ray cast in a steady scene makes
// no heap allocation. Ray casts run on the main thread; a nested one (from a handler) never
// overlaps a running one, as the hits are copied out before any handler runs.
struct RaycastScratch {
  std::vector<std::vector<int>> keys;  // scene order of each root canvas; kept with capacity
  std::vector<size_t> order;
  std::vector<Canvas*> roots;
  std::vector<Canvas*> ordered;
  std::vector<RaycastResult> hits;
};

RaycastScratch& scratch() {
  thread_local RaycastScratch s;
  return s;
}

// The object's place in depth-first scene order, as sibling indices from its root.
void sceneOrderKey(const SceneObject& o, std::vector<int>& key) {
  key.clear();
  for (const SceneObject* p = &o; p; p = p->parent())
    key.push_back(p->parent() ? p->siblingIndex() : p->scene().rootIndex(*p));
  std::reverse(key.begin(), key.end());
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

void canvasesInDrawingOrder(const std::vector<Ref<Canvas>>& canvases, std::vector<Canvas*>& out) {
  RaycastScratch& s = scratch();
  s.roots.clear();
  for (auto& ref : canvases) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas() || beingDestroyed(c->sceneObject()))
      continue;
    if (std::find(s.roots.begin(), s.roots.end(), c) != s.roots.end()) continue;
    s.roots.push_back(c);
  }
  if (s.keys.size() < s.roots.size()) s.keys.resize(s.roots.size());
  s.order.clear();
  for (size_t i = 0; i < s.roots.size(); ++i) {
    sceneOrderKey(s.roots[i]->sceneObject(), s.keys[i]);
    s.order.push_back(i);
  }
  // Scene places are distinct, so a plain sort is stable here (and, unlike a stable sort,
  // needs no temporary buffer).
  std::sort(s.order.begin(), s.order.end(), [&](size_t a, size_t b) {
    if (s.roots[a]->sortingOrder != s.roots[b]->sortingOrder)
      return s.roots[a]->sortingOrder < s.roots[b]->sortingOrder;
    return s.keys[a] < s.keys[b];
  });
  out.clear();
  for (size_t i : s.order) out.push_back(s.roots[i]);
}

std::vector<Canvas*> canvasesInDrawingOrder(const std::vector<Ref<Canvas>>& canvases) {
  std::vector<Canvas*> out;
  canvasesInDrawingOrder(canvases, out);
  return out;
}

void raycastInterface(Scene& scene, const std::vector<Ref<Canvas>>& canvases, Vector2 screenPoint,
                      std::vector<RaycastResult>& out) {
  const Screen& screen = scene.screen();
  if (!(screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x < screen.width &&
        screenPoint.y < screen.height))
    return;
  RaycastScratch& s = scratch();
  canvasesInDrawingOrder(canvases, s.ordered);
  for (auto it = s.ordered.rbegin(); it != s.ordered.rend(); ++it) {
    Canvas& canvas = **it;
    canvas.placeElements();
    s.hits.clear();
    collectHits(canvas.sceneObject(), screenPoint, canvas, s.hits);
    out.insert(out.end(), s.hits.rbegin(), s.hits.rend());
  }
}

}  // namespace adv
