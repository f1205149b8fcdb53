/*
 * Registers the size overrides as fields and marks the layout whenever the component is switched
 * on or off. Both switches matter because layoutSizesOf and takesPartInLayout ignore a disabled
 * component, so either one can change the element's measured size or whether its parent group
 * places it at all.
 */
#include "platform/ui/layout/layout_element.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/layout/layout_rebuilder.h"

namespace adv {

void LayoutElement::reflect(TypeBuilder<LayoutElement>& type) {
  type.summary("Overrides an element's min, preferred and flexible sizes for layout groups.")
      .field("ignoreLayout", &LayoutElement::ignoreLayout)
      .field("minWidth", &LayoutElement::minWidth, checks::finite)
      .field("minHeight", &LayoutElement::minHeight, checks::finite)
      .field("preferredWidth", &LayoutElement::preferredWidth, checks::finite)
      .field("preferredHeight", &LayoutElement::preferredHeight, checks::finite)
      .field("flexibleWidth", &LayoutElement::flexibleWidth, checks::finite)
      .field("flexibleHeight", &LayoutElement::flexibleHeight, checks::finite);
}

void LayoutElement::onEnable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }
void LayoutElement::onDisable() { LayoutRebuilder::markLayoutForRebuild(sceneObject()); }

}  // namespace adv
