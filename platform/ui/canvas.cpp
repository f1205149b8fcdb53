/*
 * Keeps a root canvas's object centred on the screen, unturned and with its parents' scale undone,
 * then places the elements below it from the top of the tree down. Two recorded sets of inputs let
 * placeElements skip either step while nothing it depends on has changed. Enabling and disabling
 * go through the canvas hook.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_hook.h"
#include "platform/ui/rect_transform.h"

namespace adv {

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas's own enabled state plays no part; a disabled canvas above
  // does not count.
  for (const SceneObject* o = sceneObject().parent(); o; o = o->parent())
    if (const Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Rect Canvas::rect() const {
  return screenCanvasRect(sceneObject());
}

void Canvas::applyPlacement() {
  if (!isRootCanvas()) return;
  Transform& t = transform();
  const Screen& s = scene().screen();
  Vector3 centre{static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2, 0};
  if (t.position() != centre) t.setPosition(centre);
  if (t.rotation() != Quaternion::identity()) t.setRotation(Quaternion::identity());
  // Undo the parents' scale where it can be undone, so that canvas units stay pixels.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
  // A parent scale of 2 gives a local scale of 0.5; a zero or non-finite one has no usable
  // inverse, so that axis gets 1.
  auto undo = [](float p) { return p != 0 && std::isfinite(p) ? 1 / p : 1.0f; };
  Vector3 scale{undo(parentScale.x), undo(parentScale.y), undo(parentScale.z)};
  if (t.localScale() != scale) t.setLocalScale(scale);
}

namespace {
void placeTree(SceneObject& o) {
  if (auto* rt = o.getComponent<RectTransform>()) rt->applyPlacement();
  for (SceneObject* child : o.children()) placeTree(*child);
}
}  // namespace

void Canvas::placeElements() {
  // Each noted before placing: whatever the placement itself moves or changes (a listener
  // that resizes an element) counts as a change, and the next call places again.
  if (!placedFrom_.unchanged(scene())) {
    placedFrom_.remember(scene());
    applyPlacement();
  }
  if (elementsPlacedFrom_.unchanged(scene())) return;
  elementsPlacedFrom_.remember(scene());
  // Runs after applyPlacement, since elements are placed relative to the canvas's object.
  placeTree(sceneObject());
}

void Canvas::onEnable() {
  if (auto enabled = canvasHook().enabled) enabled(*this);
}

void Canvas::onDisable() {
  if (auto disabled = canvasHook().disabled) disabled(*this);
}

Canvas* rootCanvasOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // Does not stop at the first match: each enabled canvas higher up replaces the last, so the
  // outermost wins.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

void Canvas::reflect(TypeBuilder<Canvas>& type) {
  type.summary("A screen overlay for interface elements, in pixels; higher sortingOrder on top.")
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("worldCamera", &Canvas::worldCamera);
}

}  // namespace adv
