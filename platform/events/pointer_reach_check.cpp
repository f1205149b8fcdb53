/*
 * Walks a scene's objects from the roots down and logs a warning for those that take pointer
 * events but cannot be hit. For each active object visit() asks takesPointerEvents(), then
 * unreachable(), whose text is the reason to log and is empty when nothing is wrong. The main
 * camera is looked up once and passed down the walk.
 */
#include "platform/events/internal/pointer_reach_check.h"

#include <functional>
#include <string>

#include "platform/camera/main_camera.h"
#include "platform/events/internal/event_dispatch.h"
#include "platform/events/pointer_event_kinds.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

bool takesPointerEvents(const SceneObject& o) {
  for (const PointerEventKindInfo& info : pointerEventKinds())
    if (hasPointerHandler(o, info.kind)) return true;
  return false;
}

// Whether the object or one below it has a component for which `has` says yes.
bool anyInSubtree(const SceneObject& o, const std::function<bool(const Component&)>& has) {
  // Tests the object itself, then its children depth first, stopping at the first match. Inactive
  // children are searched too, so `has` must reject their components itself, as the collider test
  // does.
  for (auto& c : o.components())
    if (has(*c)) return true;
  for (const SceneObject* child : o.children())
    if (anyInSubtree(*child, has)) return true;
  return false;
}

// A disabled canvas does not count, but the climb goes on past it to an enabled one higher up.
bool underCanvas(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (const Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) return true;
  return false;
}

// Why nothing can hit the object, or "" when something can.
std::string unreachable(const SceneObject& o, bool hasMainCamera) {
  // Elements return inside this branch, so a missing main camera is not reported for them.
  if (o.getComponent<RectTransform>()) {
    if (!underCanvas(o)) return "it is under no canvas";
    if (!anyInSubtree(o, [](const Component& c) {
          auto* g = dynamic_cast<const Graphic*>(&c);
          return g && g->catchesRaycasts();
        }))
      return "ray casting is off on it and everything under it (no graphic with raycastTarget)";
    return "";
  }
  if (!hasMainCamera) return "no camera is tagged \"MainCamera\"";
  if (!anyInSubtree(o, [](const Component& c) {
        return dynamic_cast<const Collider*>(&c) && c.isActiveAndEnabled();
      }))
    return "it has no collider, nor has anything under it";
  return "";
}

void visit(SceneObject& o, bool hasMainCamera) {
  // Leaves out the whole branch below an inactive object, so handlers there get no warning.
  if (!o.activeInHierarchy()) return;
  if (takesPointerEvents(o))
    if (std::string why = unreachable(o, hasMainCamera); !why.empty())
      engineLog().warningf("Pointer: {} takes pointer events, but nothing can hit it: {}", o.path(),
                           why);
  for (SceneObject* child : o.children()) visit(*child, hasMainCamera);
}

}  // namespace

void warnOfUnreachablePointerHandlers(Scene& scene) {
  bool hasMainCamera = mainCamera(scene) != nullptr;
  for (SceneObject* root : scene.roots()) visit(*root, hasMainCamera);
}

}  // namespace adv
