#pragma once
// BoxCollider2dMatchRectTransform: keeps the object's two-dimensional box collider the size
// of its interface rectangle (with `_includeChildren`, of the rectangles of its active
// descendants too), measured in the rectangle's local space, plus `_margin`; the collider's
// offset is the centre of what was measured. It measures when it first runs, when a
// property is written, when a placement of the rectangle finds its size changed (elements
// of a canvas are placed every frame, at no cost to this component while nothing changes)
// and, with `_includeChildren`, every frame (a routine that runs only while that is set, so
// that an element without it costs no frame work). Without a box collider or a rectangle it
// does nothing.
#include <array>
#include <cmath>

#include "platform/loop/routine.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace adv {

template <class T>
class TypeBuilder;
class BoxCollider2D;

class BoxCollider2dMatchRectTransform : public Component, public RectDimensionsListener {
  ADV_COMPONENT(BoxCollider2dMatchRectTransform, "BoxCollider2dMatchRectTransform")
 public:
  bool IncludeChildren() const { return includeChildren_; }
  void setIncludeChildren(bool value);
  Vector2 Margin() const { return margin_; }
  void setMargin(Vector2 value);
  void MatchSize();

  static void reflect(TypeBuilder<BoxCollider2dMatchRectTransform>& type);

 protected:
  void onEnable() override;
  void onStart() override { MatchSize(); }
  void onRectTransformDimensionsChange() override { MatchSize(); }

 private:
  // Grows [min, max] by the corners of `rect` in this object's local space.
  void addRelativeBounds(RectTransform& rect, Vector3& min, Vector3& max);
  void addSubtree(SceneObject& o, Vector3& min, Vector3& max);
  // Re-measures every frame while `_includeChildren` is set (descendants move unannounced).
  Routine trackDescendants();
  void updateTracking();

  uint64_t tracking_ = 0;  // the routine's id; 0: none

  bool includeChildren_ = false;
  Vector2 margin_;
  Vector2 warnedMargin_{NAN, NAN};  // the margin last warned about
  Ref<BoxCollider2D> bc2d_;
  Ref<RectTransform> rt_;
  Vector3 boundsCenter_, boundsSize_;
  Vector2 size_;
};

}  // namespace adv
