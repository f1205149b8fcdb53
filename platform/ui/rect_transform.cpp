#include "platform/ui/rect_transform.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace adv {
namespace {

// The canvas whose rectangle an object's rectangle is: an enabled root canvas on it.
const Canvas* overlayCanvasOn(const SceneObject& o) {
  const Canvas* c = o.getComponent<Canvas>();
  return c && c->enabled() && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

Rect screenCanvasRect(const SceneObject& anyObject) {
  const Screen& s = anyObject.scene().screen();
  auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {-w / 2, -h / 2, w, h};
}

Rect RectTransform::rect() const {
  // Kept while nothing it is worked out from changes: the parent's rectangle, which this
  // one asks for, is kept likewise, so that asking for every element's costs one pass.
  if (rectFrom_.unchanged(scene())) return rect_;
  const Canvas* c = overlayCanvasOn(sceneObject());
  rect_ = c ? c->rect() : rectIn(parentRect());
  rectFrom_.remember(scene());
  return rect_;
}

Rect RectTransform::rectIn(Rect parentRect) const {
  Vector2 parent = parentRect.size();
  float w = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::parentRect() const {
  const SceneObject* p = sceneObject().parent();
  if (!p) return screenCanvasRect(sceneObject());
  if (auto* rt = p->getComponent<RectTransform>()) return rt->rect();
  if (const Canvas* c = overlayCanvasOn(*p)) return c->rect();
  return screenCanvasRect(sceneObject());
}

Vector2 RectTransform::anchorReferenceIn(Rect pr) const {
  Vector2 at{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
             anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * at.x, pr.y + pr.height * at.y};
}

Vector2 RectTransform::anchoredPosition() const {
  if (!placed_) return anchoredPosition_;
  Vector3 local = transform().localPosition();
  Vector2 now{local.x, local.y};
  // A move made to the transform since the last placement stays where it was put.
  return now == placedAt_ ? anchoredPosition_ : now - anchorReference();
}

void RectTransform::change(Vector2& field, Vector2 value) {
  if (std::memcmp(&field, &value, sizeof value) == 0) return;
  field = value;
  ++fieldsStamp_;
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  placed_ = false;  // the new value wins over whatever the transform holds
  ++fieldsStamp_;
  applyPlacement();
}

RectLayout RectTransform::layout() const {
  return {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition()};
}

void RectTransform::setLayout(const RectLayout& layout) {
  setAnchorMin(layout.anchorMin);
  setAnchorMax(layout.anchorMax);
  setPivot(layout.pivot);
  setSizeDelta(layout.sizeDelta);
  setAnchoredPosition(layout.anchoredPosition);
}

void RectTransform::applyPlacement() {
  if (overlayCanvasOn(sceneObject())) return;  // the canvas places its own object
  anchoredPosition_ = anchoredPosition();
  Rect parent = parentRect();
  Vector2 at = anchorReferenceIn(parent) + anchoredPosition_;
  Transform& t = transform();
  t.watch();  // a move made to it from now on is one the next placement must see
  Vector3 local = t.localPosition();
  if (local.x != at.x || local.y != at.y) t.setLocalPosition({at.x, at.y, local.z});
  placedAt_ = at;
  placed_ = true;
  noteSize(rectIn(parent).size());
}

void RectTransform::noteSize(Vector2 size) {
  // Bitwise, so that a NaN size counts as unchanged rather than as a change every frame.
  bool same = std::memcmp(&size, &placedSize_, sizeof size) == 0;
  bool first = !sizeKnown_;
  placedSize_ = size;
  sizeKnown_ = true;
  if (same || first) return;
  // Set before telling, so a listener that places this element again hears nothing more.
  for (auto& c : sceneObject().components())
    if (auto* listener = dynamic_cast<RectDimensionsListener*>(c.get()); listener && c->isActiveAndEnabled())
      listener->onRectTransformDimensionsChange();
}

namespace {

// Places the object's ancestors first, then the object; recursion instead of a list of the
// chain keeps the many per-frame calls free of heap allocations.
void placeFromRoot(SceneObject* o) {
  if (!o) return;
  placeFromRoot(o->parent());
  if (auto* c = o->getComponent<Canvas>()) c->applyPlacement();
  if (auto* rt = o->getComponent<RectTransform>()) rt->applyPlacement();
}

}  // namespace

void RectTransform::placeInHierarchy() {
  if (chainPlacedFrom_.unchanged(scene())) return;
  // Noted before placing: a placement that moves anything places again at the next call.
  chainPlacedFrom_.remember(scene());
  placeFromRoot(&sceneObject());
}

std::array<Vector3, 4> RectTransform::localCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() {
  placeInHierarchy();
  Matrix4x4 m = transform().localToWorldMatrix();
  auto corners = localCorners();
  for (auto& c : corners) c = m.multiplyPoint3x4(c);
  return corners;
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint, Vector3* worldPoint) {
  placeInHierarchy();
  return containsScreenPointAsPlaced(screenPoint, worldPoint);
}

std::optional<Vector2> RectTransform::screenPointToLocal(Vector2 screenPoint, Vector3* worldPoint) {
  placeInHierarchy();
  return screenPointToLocalAsPlaced(screenPoint, worldPoint);
}

const RectTransform::Plane& RectTransform::plane() const {
  const uint64_t placement = Transform::placementStamp(), hierarchy = SceneObject::hierarchyStamp();
  if (planeAtPlacement_ == placement && planeAtHierarchy_ == hierarchy) return plane_;
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Plane& p = plane_;
  // The element's plane in the world: its origin and its local x and y axes.
  p.origin = toWorld.multiplyPoint3x4(Vector3::zero());
  p.ax = toWorld.multiplyVector(Vector3::right());
  p.ay = toWorld.multiplyVector(Vector3::up());
  p.n = Vector3::cross(p.ax, p.ay);
  // The screen looks along +z: a plane seen edge-on (or flat, or NaN) meets no point.
  p.edgeOn = !(std::fabs(p.n.z) > 1e-6f * p.n.magnitude());
  // For local x and y of a point d: d = u * ax + v * ay.
  p.xx = Vector3::dot(p.ax, p.ax), p.xy = Vector3::dot(p.ax, p.ay), p.yy = Vector3::dot(p.ay, p.ay);
  p.det = p.xx * p.yy - p.xy * p.xy;
  p.degenerate = !(std::fabs(p.det) > 0);
  planeAtPlacement_ = placement;
  planeAtHierarchy_ = hierarchy;
  return p;
}

std::optional<Vector2> RectTransform::screenPointToLocalAsPlaced(Vector2 screenPoint,
                                                                 Vector3* worldPoint) const {
  const Plane& p = plane();
  if (p.edgeOn) return std::nullopt;
  // The point's line is (x, y, z) for any z.
  float dx = screenPoint.x - p.origin.x, dy = screenPoint.y - p.origin.y;
  Vector3 d{dx, dy, -(p.n.x * dx + p.n.y * dy) / p.n.z};
  if (p.degenerate) return std::nullopt;
  float dax = Vector3::dot(d, p.ax), day = Vector3::dot(d, p.ay);
  Vector2 local{(dax * p.yy - day * p.xy) / p.det, (day * p.xx - dax * p.xy) / p.det};
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  if (worldPoint) *worldPoint = p.origin + d;
  return local;
}

bool RectTransform::containsScreenPointAsPlaced(Vector2 screenPoint, Vector3* worldPoint) const {
  Vector3 world;
  std::optional<Vector2> local = screenPointToLocalAsPlaced(screenPoint, &world);
  if (!local || !rect().contains(*local)) return false;
  if (worldPoint) *worldPoint = world;
  return true;
}

namespace {

// Anchors and the pivot are fractions of the parent's rectangle and of the element's own; past
// this many times their size, positions leave the range of a float.
constexpr float kMaxFraction = 1000;

// Every part finite, and anchors and pivot within kMaxFraction of the rectangle they measure.
std::string layoutCheck(const RectLayout& l) {
  const std::pair<const char*, Vector2> parts[] = {{"anchorMin", l.anchorMin},
                                                  {"anchorMax", l.anchorMax},
                                                  {"pivot", l.pivot},
                                                  {"sizeDelta", l.sizeDelta},
                                                  {"anchoredPosition", l.anchoredPosition}};
  for (auto [name, v] : parts) {
    if (std::string why = checks::finite(v); !why.empty()) return std::string(name) + " " + why;
    bool fraction = std::string_view(name) != "sizeDelta" && std::string_view(name) != "anchoredPosition";
    if (fraction && (std::fabs(v.x) > kMaxFraction || std::fabs(v.y) > kMaxFraction))
      return std::string(name) + " must have parts from -" + formatFloat(kMaxFraction) + " to " +
             formatFloat(kMaxFraction);
  }
  return "";
}

}  // namespace

void RectTransform::reflect(TypeBuilder<RectTransform>& type) {
  type.summary("The rectangle of an interface element: anchors, pivot, size and position.")
      .property("rect", &RectTransform::layout, &RectTransform::setLayout, layoutCheck);
}

}  // namespace adv
