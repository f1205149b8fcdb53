#pragma once
// Base of the layout groups: they place and size the children of their object inside its
// rectangle less `padding`, and tell the layout system what the children need (see
// layout_sizes.h). Children that are inactive or ignore layout are left alone.
// `childAlignment` places the children when they need less room than there is.
#include <string_view>
#include <vector>

#include "platform/fonts/text_layout.h"
#include "platform/scene/component.h"
#include "platform/ui/layout/layout_controller.h"
#include "platform/ui/layout/layout_sizes.h"

namespace adv {

template <class T>
class TypeBuilder;

// Space kept free inside an element's edges, in canvas units.
struct RectOffset {
  static constexpr std::string_view kRecordName = "RectOffset";
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  int along(int axis) const { return axis == 0 ? horizontal() : vertical(); }
  int start(int axis) const { return axis == 0 ? left : top; }

  template <class B>
  static void reflect(B& b) {
    b.field("left", &RectOffset::left);
    b.field("right", &RectOffset::right);
    b.field("top", &RectOffset::top);
    b.field("bottom", &RectOffset::bottom);
  }
};

class LayoutGroup : public Component, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // What the children need, as measured by the last rebuild.
  const AxisSizes& totals(int axis) const { return totals_[axis]; }

  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeBuilder<LayoutGroup>& type);

 protected:
  // The children laid out, gathered when widths are measured.
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void gatherChildren();
  void setTotals(int axis, AxisSizes sizes) { totals_[axis] = sizes; }
  // 0 (left, top), 0.5 or 1 (right, bottom) on the axis, from childAlignment.
  float alignmentOnAxis(int axis) const;
  // Where content `required` long (padding excluded) starts along the axis, from the top-left.
  float startOffset(int axis, float required) const;
  float ownSize(int axis) const;

 private:
  std::vector<RectTransform*> children_;
  AxisSizes totals_[2];
};

}  // namespace adv
