/*
 * Resizes an element along either axis to the size its own content reports. Changing a fit, or
 * switching the component on or off, only marks the layout; the size itself is written when the
 * rebuild calls setLayout for each axis, after that axis has been measured.
 */
#include "platform/ui/layout/content_size_fitter.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/layout/layout_sizes.h"
#include "platform/ui/rect_transform.h"

namespace adv {

void ContentSizeFitter::reflect(TypeBuilder<ContentSizeFitter>& type) {
  type.summary("Sizes its element to its content's minimum or preferred width and height.")
      .property("horizontalFit", &ContentSizeFitter::horizontalFit,
                &ContentSizeFitter::setHorizontalFit)
      .property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit);
}

void ContentSizeFitter::onEnable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }
void ContentSizeFitter::onDisable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }

void ContentSizeFitter::setFit(int axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  LayoutRebuilder::markLayoutForRebuild(sceneObject());
}

void ContentSizeFitter::setLayout(int axis) {
  auto* rt = getComponent<RectTransform>();
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  AxisSizes s = layoutSizesOf(*rt, axis);
  // The preferred size that layoutSizesOf returns is already at least the minimum, so
  // PreferredSize can't make the element smaller than MinSize would.
  setSizeWithCurrentAnchors(*rt, axis, fit_[axis] == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace adv
