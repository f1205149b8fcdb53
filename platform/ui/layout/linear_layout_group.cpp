/*
 * Sizes and places a row or column of children in two steps for each axis: calculateLayoutInput
 * measures the children and stores the group's totals, then setLayout divides the group's actual
 * size among them. Along the row the sizes add up, across it the largest one counts. The children
 * are gathered only in the width pass, so width has to be measured before height. The measurements
 * kept for each axis link the two steps by child index.
 */
#include "platform/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/rect_transform.h"

namespace adv {

void LinearLayoutGroup::reflect(TypeBuilder<LinearLayoutGroup>& type) {
  type.base<LayoutGroup>()
      .field("spacing", &LinearLayoutGroup::spacing, checks::finite)
      .field("childControlWidth", &LinearLayoutGroup::childControlWidth)
      .field("childControlHeight", &LinearLayoutGroup::childControlHeight)
      .field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::reflect(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.summary("Lays its children out in a row, left to right.").base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::reflect(TypeBuilder<VerticalLayoutGroup>& type) {
  type.summary("Lays its children out in a column, top to bottom.").base<LinearLayoutGroup>();
}

// A child the group does not control reports its current length as both minimum and preferred, so
// its slot never shrinks below that length. Forced expansion can still widen the slot, but not the
// child.
AxisSizes LinearLayoutGroup::childSizes(RectTransform& child, int axis) const {
  AxisSizes s;
  if (controls(axis)) {
    s = layoutSizesOf(child, axis);
  } else {
    Rect r = child.rect();
    s.min = s.preferred = axis == 0 ? r.width : r.height;
  }
  if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LinearLayoutGroup::calculateLayoutInput(int axis) {
  if (axis == 0) gatherChildren();
  float pad = static_cast<float>(padding.along(axis));
  AxisSizes total{pad, pad, 0};
  bool acrossAxis = across(axis);
  std::vector<AxisSizes>& measured = measured_[axis];
  measured.clear();
  for (RectTransform* child : rectChildren()) {
    AxisSizes c = childSizes(*child, axis);
    measured.push_back(c);
    if (acrossAxis) {
      total.min = std::max(total.min, c.min + pad);
      total.preferred = std::max(total.preferred, c.preferred + pad);
      total.flexible = std::max(total.flexible, c.flexible);
    } else {
      total.min += c.min + spacing;
      total.preferred += c.preferred + spacing;
      total.flexible += c.flexible;
    }
  }
  // Every child added one spacing, though n children have only n - 1 gaps. Preferred sizes 50 and
  // 30 with spacing 10 and padding 20 sum to 120, less 10 gives 110.
  if (!acrossAxis && !rectChildren().empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  setTotals(axis, total);
}

void LinearLayoutGroup::setLayout(int axis) {
  float size = ownSize(axis);
  float align = alignmentOnAxis(axis);
  auto place = [&](RectTransform& child, float pos, float childSize) {
    if (controls(axis)) {
      setChildAlongAxis(child, axis, pos, childSize);
    } else {
      Rect r = child.rect();
      float own = axis == 0 ? r.width : r.height;
      // The child keeps its length and is shifted inside its slot: 60 long in a slot of 100 with
      // alignment 0.5, it starts 20 further on.
      setChildAlongAxis(child, axis, pos + (childSize - own) * align);
    }
  };
  const auto& children = rectChildren();
  const std::vector<AxisSizes>& measured = measured_[axis];
  // Measures afresh when the stored list is shorter than the list of children.
  auto sizesOf = [&](size_t i) {
    return i < measured.size() ? measured[i] : childSizes(*children[i], axis);
  };
  if (across(axis)) {
    float inner = size - static_cast<float>(padding.along(axis));
    for (size_t i = 0; i < children.size(); ++i) {
      RectTransform* child = children[i];
      AxisSizes c = sizesOf(i);
      // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
      // requires. With size 200 and padding 20, a child of minimum 50 and preferred 120 gets 120,
      // or 180 when flexible.
      float required = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
      place(*child, startOffset(axis, required), required);
    }
    return;
  }
  const AxisSizes& total = totals(axis);
  float pos = static_cast<float>(padding.start(axis));
  float flexMultiplier = 0;
  // Surplus either moves the whole block by the alignment, when no child is flexible, or is shared
  // out: 60 spare over a flexible total of 3 gives 20 per unit.
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = startOffset(axis, total.preferred - static_cast<float>(padding.along(axis)));
    else if (total.flexible > 0)
      flexMultiplier = surplus / total.flexible;
  }
  float minToPreferred = 0;
  // The test avoids dividing by zero. With minimum 100, preferred 200 and size 150 the share is
  // 0.5, so a child of 20 to 60 gets 40. Below the group's minimum the share stays 0 and the
  // children overflow.
  if (total.min != total.preferred)
    minToPreferred = clamp01((size - total.min) / (total.preferred - total.min));
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    AxisSizes c = sizesOf(i);
    float childSize = c.min + (c.preferred - c.min) * minToPreferred + c.flexible * flexMultiplier;
    place(*child, pos, childSize);
    pos += childSize + spacing;
  }
}

}  // namespace adv
