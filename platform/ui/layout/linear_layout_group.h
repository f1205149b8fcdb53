#pragma once
// Horizontal and vertical layout groups: the children in a row (left to right) or a
// column (top to bottom), `spacing` apart.
//
// Along the row, each child gets its minimum size when the group is at its own minimum,
// its preferred size at the group's preferred size (in between, a share of the way), and
// room beyond that goes to the flexible children in proportion. Across the row, a child
// fills the group's inner size when it is flexible, else is at most its preferred size.
// `childControlWidth/Height` let the group size the children on that axis (else it only
// places them, keeping their sizes); `childForceExpandWidth/Height` count every child as
// flexible (at least 1) on that axis.
#include "platform/ui/layout/layout_group.h"

namespace adv {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void calculateLayoutInput(int axis) override;
  void setLayout(int axis) override;
  static void reflect(TypeBuilder<LinearLayoutGroup>& type);

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  AxisSizes childSizes(RectTransform& child, int axis) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  // Whether the axis runs across the row rather than along it.
  bool across(int axis) const { return vertical_ != (axis == 1); }

  bool vertical_;
  // The children's sizes as measured for each axis, reused when setting it.
  std::vector<AxisSizes> measured_[2];
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ADV_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup")
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  static void reflect(TypeBuilder<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  ADV_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup")
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  static void reflect(TypeBuilder<VerticalLayoutGroup>& type);
};

}  // namespace adv
