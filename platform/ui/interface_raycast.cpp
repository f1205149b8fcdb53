#include "platform/ui/interface_raycast.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_rect.h"

namespace adv {
namespace {

// The object's place in depth-first scene order, as sibling indices from its root.
std::vector<int> sceneOrderKey(const SceneObject& o) {
  std::vector<int> key;
  for (const SceneObject* p = &o; p; p = p->parent())
    key.push_back(p->parent() ? p->siblingIndex() : p->scene().rootIndex(*p));
  std::reverse(key.begin(), key.end());
  return key;
}

// A graphic catches the point when it takes ray casts and, for an image with an alpha
// threshold, its picture is opaque enough there.
bool catchesRaycasts(const SceneObject& o, RectTransform& rt, Vector2 point) {
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<const Graphic*>(c.get());
    if (!g || !g->catchesRaycasts()) continue;
    auto* image = dynamic_cast<const Image*>(g);
    if (!image || image->alphaHitTestMinimumThreshold <= 0) return true;
    Rect r = worldRectOf(rt);
    Vector2 f{r.width > 0 ? (point.x - r.x) / r.width : 0, r.height > 0 ? (point.y - r.y) / r.height : 0};
    if (image->passesAlphaHitTest(f)) return true;
  }
  return false;
}

// Visits the canvas's elements in drawing order (parents before children, earlier siblings
// first) and collects the hit ones.
void collectHits(SceneObject& o, Vector2 point, Canvas& canvas, std::vector<RaycastResult>& hits) {
  if (!o.activeInHierarchy() || beingDestroyed(o)) return;
  if (auto* rt = o.getComponent<RectTransform>()) {
    // A mask hides its object and everything below it outside its rectangle.
    if (activeMaskOn(o) && !rt->containsScreenPointAsPlaced(point)) return;
    Vector3 at;
    if (rt->containsScreenPointAsPlaced(point, &at) && catchesRaycasts(o, *rt, point)) {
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
    if (auto* c = child->getComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) continue;
    collectHits(*child, point, canvas, hits);
  }
}

}  // namespace

std::vector<Canvas*> canvasesInDrawingOrder(const std::vector<Ref<Canvas>>& canvases) {
  std::vector<std::pair<Canvas*, std::vector<int>>> roots;
  for (auto& ref : canvases) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas() || beingDestroyed(c->sceneObject()))
      continue;
    if (std::any_of(roots.begin(), roots.end(), [&](auto& r) { return r.first == c; })) continue;
    roots.emplace_back(c, sceneOrderKey(c->sceneObject()));
  }
  std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder)
      return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& r : roots) out.push_back(r.first);
  return out;
}

void raycastInterface(Scene& scene, const std::vector<Ref<Canvas>>& canvases, Vector2 screenPoint,
                      std::vector<RaycastResult>& out) {
  const Screen& screen = scene.screen();
  if (!(screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x < screen.width &&
        screenPoint.y < screen.height))
    return;
  LayoutRebuilder::of(scene).rebuildPending();
  auto ordered = canvasesInDrawingOrder(canvases);
  std::vector<RaycastResult> hits;
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    Canvas& canvas = **it;
    canvas.placeElements();
    hits.clear();
    collectHits(canvas.sceneObject(), screenPoint, canvas, hits);
    out.insert(out.end(), std::make_move_iterator(hits.rbegin()),
               std::make_move_iterator(hits.rend()));
  }
}

}  // namespace adv
