/*
 * Supplies the steps that layout groups share: choosing the children that take part, and finding
 * where their content starts inside the padding.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace adv {

void LayoutGroup::reflect(TypeBuilder<LayoutGroup>& type) {
  type.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::onEnable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }
void LayoutGroup::onDisable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }

void LayoutGroup::gatherChildren() {
  children_.clear();
  for (SceneObject* child : sceneObject().children()) {
    auto* rt = child->getComponent<RectTransform>();
    if (rt && takesPartInLayout(*rt)) children_.push_back(rt);
  }
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  // The anchor values are read as a 3 by 3 table, row by row: the remainder gives the column and
  // the quotient the row, so value 5 yields 1 across and 0.5 down.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::ownSize(int axis) const {
  auto* rt = getComponent<RectTransform>();
  if (!rt) return 0;
  Rect r = rt->rect();
  return axis == 0 ? r.width : r.height;
}

float LayoutGroup::startOffset(int axis, float required) const {
  // The surplus is negative when the content is too long, so centred content overflows both ends
  // equally: 140 required in 100 without padding starts at -20.
  float surplus = ownSize(axis) - (required + padding.along(axis));
  return padding.start(axis) + surplus * alignmentOnAxis(axis);
}

}  // namespace adv
