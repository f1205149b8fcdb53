#pragma once
// Lays its children out in a grid of `cellSize` cells, `spacing` apart, from the top-left
// corner, filling rows first (startAxis Horizontal) or columns first (Vertical). The number
// of columns (rows) is `constraintCount` when fixed, else as many as fit the group's width
// (height). Every child is sized to one cell.
#include "platform/math/math.h"
#include "platform/reflect/value_codec.h"
#include "platform/ui/layout/layout_group.h"

namespace adv {

enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

template <>
struct EnumTraits<GridAxis> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<GridAxis>(
        "GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    return i;
  }
};

template <>
struct EnumTraits<GridConstraint> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<GridConstraint>(
        "GridConstraint", {{"Flexible", GridConstraint::Flexible},
                           {"FixedColumnCount", GridConstraint::FixedColumnCount},
                           {"FixedRowCount", GridConstraint::FixedRowCount}});
    return i;
  }
};

class GridLayoutGroup : public LayoutGroup {
  ADV_COMPONENT(GridLayoutGroup, "GridLayoutGroup")
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void calculateLayoutInput(int axis) override;
  void setLayout(int axis) override;
  static void reflect(TypeBuilder<GridLayoutGroup>& type);

 private:
  // Cells that fit along the axis in `length` (at least 1).
  int cellsFitting(int axis, float length) const;
};

}  // namespace adv
