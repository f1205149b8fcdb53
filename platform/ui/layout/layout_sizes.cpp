/*
 * Works out how much room an element needs on one axis and writes the rectangles a layout decides
 * on. Measuring takes a group's totals or a text's preferred size, then lets a LayoutElement
 * replace single values. Placing turns a distance from the parent's top-left corner into anchors,
 * size delta and anchored position.
 */
#include "platform/ui/layout/layout_sizes.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {
namespace {

// Zero counts as a set value; a negative or NaN one leaves `value` alone.
void override(float& value, float with) {
  if (with >= 0) value = with;
}

}  // namespace

AxisSizes layoutSizesOf(RectTransform& rt, int axis) {
  AxisSizes s;
  const SceneObject& o = rt.sceneObject();
  if (auto* group = o.getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
    s = group->totals(axis);
  } else if (auto* text = o.getComponent<Text>(); text && text->isActiveAndEnabled()) {
    s.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
  }
  if (auto* e = o.getComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
    override(s.min, axis == 0 ? e->minWidth : e->minHeight);
    override(s.preferred, axis == 0 ? e->preferredWidth : e->preferredHeight);
    override(s.flexible, axis == 0 ? e->flexibleWidth : e->flexibleHeight);
  }
  // Done after the overrides, so a minimum of 80 with a preferred size of 50 gives a preferred
  // size of 80.
  s.preferred = std::max(s.min, s.preferred);
  return s;
}

bool takesPartInLayout(RectTransform& rt) {
  const SceneObject& o = rt.sceneObject();
  if (!o.activeInHierarchy()) return false;
  auto* e = o.getComponent<LayoutElement>();
  return !(e && e->isActiveAndEnabled() && e->ignoreLayout);
}

void setSizeWithCurrentAnchors(RectTransform& rt, int axis, float size) {
  Rect parent = rt.parentRect();
  float span = axis == 0 ? parent.width : parent.height;
  Vector2 sizeDelta = rt.sizeDelta(), anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax();
  // The anchors already stretch the element over part of the parent: with a span of 400, anchors
  // 0.25 and 0.75 and a size of 300, the delta is 300 - 200 = 100.
  axisOf(sizeDelta, axis) = size - span * (axisOf(anchorMax, axis) - axisOf(anchorMin, axis));
  rt.setSizeDelta(sizeDelta);
}

void setChildAlongAxis(RectTransform& child, int axis, float pos) {
  Rect r = child.rect();
  setChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 at = child.anchoredPosition();
  Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax(), sizeDelta = child.sizeDelta();
  axisOf(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
  axisOf(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  axisOf(sizeDelta, axis) = size;
  child.setAnchorMin(anchorMin);
  child.setAnchorMax(anchorMax);
  child.setSizeDelta(sizeDelta);
  float pivot = axisOf(child.pivot(), axis);
  // Local y points up, so downward distances turn negative: pos 10, size 40 and pivot 0.5 give y =
  // -30, the top edge at -10.
  axisOf(at, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
  child.setAnchoredPosition(at);
}

}  // namespace adv
