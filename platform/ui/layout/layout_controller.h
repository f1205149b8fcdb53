#pragma once
// A component that takes part in a layout rebuild: it first measures (children before
// parents, widths before heights) and then sets rectangles (parents before children).
namespace adv {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // Measures what the element needs on the axis (0: width, 1: height).
  virtual void calculateLayoutInput(int /*axis*/) {}
  // Sets the rectangles it controls on the axis. Fitters (which size their own element)
  // run before groups (which place the children) on the same object.
  virtual void setLayout(int axis) = 0;
  virtual bool sizesItself() const { return false; }
};

}  // namespace adv
