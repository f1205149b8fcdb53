/*
 * Measures and places children in a grid of equal cells. A rebuild measures and sets widths, then
 * does the same for heights, and the children gathered during the width measure serve all four
 * calls. Since the width is settled before heights are measured, a flexible grid counts its
 * columns from its actual width and derives the rows it needs from them.
 */
#include "platform/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

// Rounds up, so 7 children in lines of 3 take 3 lines. A divisor of zero or less gives back a
// unchanged.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

void GridLayoutGroup::reflect(TypeBuilder<GridLayoutGroup>& type) {
  type.summary("Lays its children out in a grid of equal cells, rows or columns first.")
      .base<LayoutGroup>()
      .field("cellSize", &GridLayoutGroup::cellSize, checks::finite)
      .field("spacing", &GridLayoutGroup::spacing, checks::finite)
      .field("startAxis", &GridLayoutGroup::startAxis)
      .field("constraint", &GridLayoutGroup::constraint)
      .field("constraintCount", &GridLayoutGroup::constraintCount);
}

int GridLayoutGroup::cellsFitting(int axis, float length) const {
  float cell = axisOf(cellSize, axis) + axisOf(spacing, axis);
  if (!(cell > 0)) return 1;
  // A row of n cells has only n - 1 gaps, so one spacing is added to the room before dividing:
  // length 320 with cells of 100, spacing 10 and no padding gives 330.001 / 110, or 3 cells. The
  // small extra keeps rounding error from dropping a cell that fits exactly.
  float room = length - static_cast<float>(padding.along(axis)) + axisOf(spacing, axis) + 0.001f;
  return std::max(1, static_cast<int>(std::floor(room / cell)));
}

void GridLayoutGroup::calculateLayoutInput(int axis) {
  if (axis == 0) gatherChildren();
  int count = static_cast<int>(rectChildren().size());
  int fixed = std::max(1, constraintCount);
  // A flexible grid can shrink to one column but prefers a nearly square shape: 7 children ask for
  // ceil(sqrt(7)) = 3 columns.
  int minCells = 1, preferredCells = 1;
  if (axis == 0) {
    if (constraint == GridConstraint::FixedColumnCount)
      minCells = preferredCells = fixed;
    else if (constraint == GridConstraint::FixedRowCount)
      minCells = preferredCells = ceilDiv(count, fixed);
    else
      preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
  } else {
    if (constraint == GridConstraint::FixedColumnCount)
      minCells = ceilDiv(count, fixed);
    else if (constraint == GridConstraint::FixedRowCount)
      minCells = fixed;
    else
      minCells = ceilDiv(count, cellsFitting(0, ownSize(0)));
    preferredCells = minCells;
  }
  auto span = [&](int cells) {
    return static_cast<float>(padding.along(axis)) +
           (axisOf(cellSize, axis) + axisOf(spacing, axis)) * static_cast<float>(cells) -
           axisOf(spacing, axis);
  };
  setTotals(axis, {span(minCells), span(preferredCells), 0});
}

void GridLayoutGroup::setLayout(int axis) {
  int count = static_cast<int>(rectChildren().size());
  if (count == 0) return;
  int fixed = std::max(1, constraintCount);
  int columns, rows;
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = ceilDiv(count, columns);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = ceilDiv(count, rows);
  } else {
    columns = cellsFitting(0, ownSize(0));
    rows = cellsFitting(1, ownSize(1));
  }
  // Cells along the axis that fills first, and the grid actually used.
  bool rowsFirst = startAxis == GridAxis::Horizontal;
  int perLine = rowsFirst ? columns : rows;
  // Alignment works on the cells in use, not on all that would fit: 2 children where 5 columns
  // fit, rows first, use 2 columns and 1 row.
  int usedColumns = rowsFirst ? std::min(columns, count) : ceilDiv(count, perLine);
  int usedRows = rowsFirst ? ceilDiv(count, perLine) : std::min(rows, count);
  int used = axis == 0 ? usedColumns : usedRows;
  float cell = axisOf(cellSize, axis), gap = axisOf(spacing, axis);
  float start = startOffset(axis, cell * static_cast<float>(used) + gap * static_cast<float>(used - 1));
  for (int i = 0; i < count; ++i) {
    int along = i % perLine, line = i / perLine;
    // The axis that fills first takes the place within the line, the other takes the line number.
    // With 3 per line and rows first, child 4 lands in column 1, row 1, both counted from 0.
    int index = (axis == 0) == rowsFirst ? along : line;
    setChildAlongAxis(*rectChildren()[static_cast<size_t>(i)], axis,
                      start + (cell + gap) * static_cast<float>(index), cell);
  }
}

}  // namespace adv
