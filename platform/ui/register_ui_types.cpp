/*
 * Adds the interface's component types to the type registry it is handed, one add call for each:
 * the drawn elements, the rectangle and canvas, the mask and the layout components. Nothing else
 * happens here, so a new type needs its own line and its include.
 */
#include "platform/ui/register_ui_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/linear_layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {

void registerUiTypes(TypeRegistry& registry) {
  registry.add<Text>();
  registry.add<Image>();
  registry.add<RawImage>();
  registry.add<RectTransform>();
  registry.add<Canvas>();
  registry.add<RectMask2D>();
  registry.add<LayoutElement>();
  registry.add<HorizontalLayoutGroup>();
  registry.add<VerticalLayoutGroup>();
  registry.add<GridLayoutGroup>();
  registry.add<ContentSizeFitter>();
}

}  // namespace adv
