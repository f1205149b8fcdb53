/*
 * Fits a box collider to one rectangle or to a whole subtree of rectangles. MatchSize does the
 * measuring: it gathers corners in this object's local space, takes their bounding box, adds the
 * margin and writes the collider's size and offset. The setters call it directly, and a per-frame
 * routine repeats it while children are included. The routine's id must stay in step with that
 * setting, which updateTracking sees to.
 */
#include "world/box_collider2d_match_rect_transform.h"

#include <algorithm>
#include <limits>

#include "platform/log/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace adv {

void BoxCollider2dMatchRectTransform::reflect(TypeBuilder<BoxCollider2dMatchRectTransform>& type) {
  type.summary("Keeps the object's 2-D box collider the size of its interface rectangle, plus a margin.")
      .needs<BoxCollider2D>()
      .needs<RectTransform>()
      .field("_includeChildren", &BoxCollider2dMatchRectTransform::includeChildren_)
      .field("_margin", &BoxCollider2dMatchRectTransform::margin_, checks::finite)
      .property("IncludeChildren", &BoxCollider2dMatchRectTransform::IncludeChildren,
                &BoxCollider2dMatchRectTransform::setIncludeChildren)
      .property("Margin", &BoxCollider2dMatchRectTransform::Margin, &BoxCollider2dMatchRectTransform::setMargin,
                checks::finite)
      .op("MatchSize", &BoxCollider2dMatchRectTransform::MatchSize, {});
}

// Measures at once even while disabled, but starts or stops the routine only while active;
// otherwise onEnable picks the setting up later.
void BoxCollider2dMatchRectTransform::setIncludeChildren(bool value) {
  if (value == includeChildren_) return;
  includeChildren_ = value;
  MatchSize();
  if (isActiveAndEnabled()) updateTracking();
}

void BoxCollider2dMatchRectTransform::onEnable() {
  // Without this reset the old id would make updateTracking believe that a routine still runs, and
  // none would be started.
  tracking_ = 0;  // a disable ended the routine
  updateTracking();
}

// May be called repeatedly: it acts only when the setting and the id disagree, so two routines
// never run side by side.
void BoxCollider2dMatchRectTransform::updateTracking() {
  if (includeChildren_ && !tracking_) {
    tracking_ = startRoutine(trackDescendants());
  } else if (!includeChildren_ && tracking_) {
    stopRoutine(tracking_);
    tracking_ = 0;
  }
}

Routine BoxCollider2dMatchRectTransform::trackDescendants() {
  for (;;) {
    // Waits before measuring, so the first measurement by the routine falls in the frame after its
    // start.
    co_await NextFrame{};
    MatchSize();
  }
}

void BoxCollider2dMatchRectTransform::setMargin(Vector2 value) {
  const Vector2 d = value - margin_;
  // Changes shorter than about 0.00001 units are dropped, which spares a new measurement when the
  // same margin is written again.
  if (d.x * d.x + d.y * d.y < 1e-10f) return;
  margin_ = value;
  MatchSize();
}

// Corners from (-50, -20) to (70, 20) with margin (4, 4) give size (124, 44) and offset (10, 0).
// The margin is added once per axis, not once per side, and does not move the offset.
void BoxCollider2dMatchRectTransform::MatchSize() {
  if (!bc2d_) bc2d_ = getComponent<BoxCollider2D>();
  if (!rt_) rt_ = getComponent<RectTransform>();
  if (!bc2d_ || !rt_) return;
  // Starting from an inverted infinite box lets the first corner set both ends, with no special
  // case for it.
  constexpr float inf = std::numeric_limits<float>::infinity();
  Vector3 min{inf, inf, inf}, max{-inf, -inf, -inf};
  if (includeChildren_)
    addSubtree(sceneObject(), min, max);
  else
    addRelativeBounds(*rt_, min, max);
  boundsCenter_ = (min + max) * 0.5f;
  boundsSize_ = max - min;
  size_ = {boundsSize_.x, boundsSize_.y};
  Vector2 size = size_ + margin_;
  // A margin that takes more than the rectangle's size leaves no collider there: said once
  // for each margin, and the collider's size is 0 on that side.
  if (size.x < 0 || size.y < 0) {
    // The remembered margin starts as NaN, which equals nothing, so the first oversized margin is
    // always reported.
    if (!(margin_ == warnedMargin_))
      engineLog().warningf("{}: BoxCollider2dMatchRectTransform: margin ({}, {}) is larger than the "
                           "size ({}, {}); the collider is 0 wide there",
                           sceneObject().path(), margin_.x, margin_.y, size_.x, size_.y);
    warnedMargin_ = margin_;
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  }
  bc2d_->size = size;
  bc2d_->offset = {boundsCenter_.x, boundsCenter_.y};
}

// An inactive object ends the descent, so nothing below it counts. An active one without a
// rectangle adds no corners itself, but its children are still visited.
void BoxCollider2dMatchRectTransform::addSubtree(SceneObject& o, Vector3& min, Vector3& max) {
  if (!o.activeInHierarchy()) return;
  if (auto* rect = o.getComponent<RectTransform>()) addRelativeBounds(*rect, min, max);
  for (SceneObject* child : o.children()) addSubtree(*child, min, max);
}

// Takes each corner from world space into this object's space, so a rotated child contributes the
// upright box around its turned corners.
void BoxCollider2dMatchRectTransform::addRelativeBounds(RectTransform& rect, Vector3& min, Vector3& max) {
  for (const Vector3& corner : rect.worldCorners()) {
    const Vector3 p = transform().inverseTransformPoint(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
}

}  // namespace adv
